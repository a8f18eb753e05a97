#include "driver/auto_player.h"

#include "app/records/tamsel.h"
#include "base/text.h"
#include "driver/event_tap.h"
#include "game/flow/game_store.h"
#include "platform/ads/placeholders.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr double kHintPatience = 2;
constexpr std::string_view kModeButtons[] = {"Relaxed", "Competitive", "Online"};

} // namespace

void AutoPlayer::Act() {
    // A handle keeps what its object owns alive, so those of closed screens are let go at once.
    std::erase_if(_Found, [](const auto& known) { return !known.second; });
    const AUIScreen* top = UIManager::Instance().GetTopScreen();
    // Adverts and the consent form lie above the screens, each on a layer of its own that is empty most of the time.
    if (!TapIfPossible(Probe::FindOnLayer(ConsentLayer, "AcceptConsent")) &&
        !TapIfPossible(Probe::FindOnLayer(FullScreenAdLayer, "CloseAd")) && top)
        AnswerScreen(top->Id(), GameStore::RunningGame());
    // Deals are drawn from the frame count, so uneven timing is what makes runs with other seeds differ.
    _App.Advance(kReactionSeconds * (0.5 + SharedRandom().NextDouble()));
}

void AutoPlayer::PlayUntil(const std::function<bool()>& condition, double seconds) {
    for (const double end = Time().RealNow() + seconds; !condition(); Act())
        if (Time().RealNow() > end)
            throw Error(Format("Played for {0} s in vain. Screens: {1}", seconds, _App.ScreenStack()));
}

bool AutoPlayer::TapIfPossible(std::string_view path) {
    return TapIfPossible(Probe::Find(path));
}

bool AutoPlayer::TapIfPossible(const Node& control) {
    const std::optional<Vec2> point = Probe::TapPoint(control);
    if (point)
        _App.TapAtTapPoint(*point);
    return point.has_value();
}

bool AutoPlayer::TapFirstOf(ScreenID screen, std::initializer_list<std::string_view> parts) {
    std::vector<std::string> paths;
    for (const std::string_view part : parts)
        paths.push_back(Format("{0}/{1}", screen, part));
    // One look finds them all. Looking for where a shown one can be tapped lays the scene out, which may change what
    // the others find, so the rest are looked for again after that.
    for (size_t first = 0; first < paths.size();) {
        // A screen's buttons stay where they are while it is shown, so the first one found before is taken again as
        // long as it is still shown, without walking the scene.
        if (const Node known = Remembered(paths[first])) {
            if (TapIfPossible(known))
                return true;
            ++first;
            continue;
        }
        const std::vector<Node> found = Probe::FindEach({paths.begin() + first, paths.end()});
        const auto shown = std::ranges::find_if(found, [](const Node& node) { return static_cast<bool>(node); });
        if (shown == found.end())
            return false;
        first += shown - found.begin();
        _Found[paths[first]] = *shown;
        if (TapIfPossible(*shown))
            return true;
        ++first;
    }
    return false;
}

Node AutoPlayer::Remembered(const std::string& path) {
    const auto known = _Found.find(path);
    if (known == _Found.end())
        return {};
    if (known->second.IsActive())
        return known->second;
    _Found.erase(known);
    return {};
}

void AutoPlayer::AnswerScreen(ScreenID screen, const Game* game) {
    const bool wantsAnother = WantsAnotherGame(game);
    if (screen == ScreenIDs::Game) {
        if (wantsAnother)
            TapFirstOf(screen, {"Menu"});
        else if (game->IsToPlay(HumanSeat))
            PlayCard(*game);
    } else if (screen == ScreenIDs::Bid) {
        if (!wantsAnother || !TapIfPossible("UIGameScreen/Menu"))
            TapFirstOf(screen, {"Confirm"});
    } else if (screen == ScreenIDs::Menu) {
        TapFirstOf(screen, {wantsAnother ? kModeButtons[static_cast<int>(_Mode)] : "Close"});
    } else if (screen == ScreenIDs::Forfeit) {
        TapFirstOf(screen, {wantsAnother ? "Accept" : "Cancel"});
    } else if (screen == ScreenIDs::NoCoinsScreen && wantsAnother && TapFirstOf(screen, {"WatchAd"})) {
        // An online game has its price, and an advert pays it.
        _App.Advance(5);
    } else {
        TapFirstOf(screen, {"Continue", "Close", "Cancel", "Accept"});
    }
}

void AutoPlayer::PlayCard(const Game& game) {
    std::optional<Card> hinted;
    const EventTap hints([&](IFluxEvent event) {
        if (const auto* hint = event.As<ShowHintCardEvent>())
            hinted = hint->Card;
    });
    const Ref<const Game> playing(game);
    if (!TapFirstOf(ScreenIDs::Game, {"Hint"}))
        return;
    _App.RunUntil([&] { return hinted || !playing || !playing->IsToPlay(HumanSeat); }, kHintPatience);
    // The card says when it takes taps, which costs less to ask than where a tap would reach it.
    if (const Node card = hinted ? Probe::Find(hinted->ToString()) : Node())
        _App.RunUntil([&] { return card.GetBool("interactable") && TapIfPossible(card); }, kHintPatience);
}

bool AutoPlayer::WantsAnotherGame(const Game* game) const {
    return !game || game->IsOver() || game->GameMode() != _Mode;
}

} // namespace spades
