// What the seats say and do to each other: emojis and thrown items.

#include "app/records/tamsel.h"
#include "engine/world.h"
#include "game/rules/seats.h"
#include "services/analytics/analytics_manager.h"
#include "table/audio/audio_manager.h"
#include "table/seats/seat_layers.h"
#include "table/seats/ui_avatar_projectiles_renderer.h"
#include "table/seats/ui_table_avatar_info_renderer.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

// In seconds.
constexpr float kOwnEmojiDelay = 0.25f;
// It counts from the last accepted throw at whichever seat, because the time is kept once for the
// whole table: after a throw at 10.0, one at 12.9 is ignored and one at 13.0 goes through.
constexpr double kThrowCooldown = 3;

// Shared by the four seats.
struct Throwing {
    double LastThrowableUseTime = 0;
    // The seat whose bar was opened last.
    Ref<UITableAvatarInfoRenderer> ActiveThrowBar;
};

} // namespace

void UITableAvatarInfoRenderer::BindPickers() {
    Bind("AvatarButton", [this] { _PlayerID == HumanSeat ? OpenEmojiWheel() : OnAvatarThrowClicked(); });
    // Each choice must be named after an EEmoji value, since value() has no fallback for a name
    // that does not parse.
    for (const Button choice : Self().PartsWithProperty("emoji"))
        choice.OnClick(*this, [this, id = ParseEnum<EEmoji>(choice.Name()).value()] { SendEmoji(id); });
    if (const Node bar = Self().Find("ThrowBar"))
        bar.Add<UIAvatarProjectilesRenderer>().OnChosen.Connect(*this, [this](EThrowable id) { ThrowItem(id); });
}

void UITableAvatarInfoRenderer::OpenEmojiWheel() {
    // The running handle spans a reaction's delay as well as its animations. It is tested before
    // the toggle, so a tap during a reaction neither opens the wheel nor closes it.
    if (_PlayerID != HumanSeat || _ShowEmoteHandle.IsRunning() || !IsPhase(EGamePhase::Play))
        return;
    if (_EmojiWheel.IsOpen())
        return CloseEmojiWheel();
    AnalyticsManager::LogEvent(AnalyticsEvent::OpenEmojiWheel);
    _EmojiWheel.Open();
}

void UITableAvatarInfoRenderer::SendEmoji(EEmoji id) {
    if (_PlayerID != HumanSeat || !IsPhase(EGamePhase::Play))
        return;
    _ShowEmoteHandle.Replace(ShowPlayerReaction({id, HumanSeat, kOwnEmojiDelay}));
    AnalyticsManager::LogEvent(AnalyticsEvent::SentEmoji, {{AnalyticsParam::ID, ToString(id)}});
    CloseEmojiWheel();
}

void UITableAvatarInfoRenderer::OnBotEmoji(const EmojiAction& action) {
    // The action names one seat, and the others pass it over. The human seat is left out because
    // its emojis come through SendEmoji, which does not ask the ShowReactions setting.
    if (action.PlayerID == _PlayerID && _PlayerID != HumanSeat && Tamsel::ShowReactions().Value())
        _ShowEmoteHandle.Replace(ShowPlayerReaction(action));
}

// The action is taken by value because the routine goes on after the caller's reference may be
// gone.
Routine UITableAvatarInfoRenderer::ShowPlayerReaction(EmojiAction action) {
    using enum EAvatarAnimation;
    _BubbleAmountTxt.SetText("");
    _BalloonCanvas.SetSortingOrder(SeatLayers::Message);
    co_await Wait(action.Delay);
    // A balloon that is still up, for example with a bid, goes straight to the emoji without
    // opening again.
    if (_Animations.Current() == CloseBalloon || _Animations.Current() == Off)
        co_await PlayAnimation(OpenBalloon);
    // The enum's number picks the sprite, so the order of EEmoji has to match that of the inline
    // emoji sprites.
    _EmojiTxt.SetSprite(InlineEmojiSprite(static_cast<size_t>(action.Emoji)));
    co_await PlayAnimation(Emoji);
    co_await PlayAnimation(CloseBalloon);
    ClearEmoji();
}

Routine UITableAvatarInfoRenderer::PlayAnimation(EAvatarAnimation kind) {
    _Animations.Set(kind);
    // The wait also ends when something else sets another animation, so a reaction is not stuck
    // behind one that was cut short.
    co_await WaitWhile([&] { return _Animations.Current() == kind && _Animations.IsPlaying(); });
}

void UITableAvatarInfoRenderer::ClearEmoji() {
    _EmojiTxt.SetSprite("");
    _BalloonCanvas.ClearSortingOrder();
}

void UITableAvatarInfoRenderer::OnAvatarThrowClicked() {
    if (_PlayerID == HumanSeat || !IsPhase(EGamePhase::Play))
        return;
    PlaySound(Sfx::ButtonNormal);
    _ThrowBar.IsOpen() ? CloseThrowBar() : OpenThrowBar();
}

void UITableAvatarInfoRenderer::OpenThrowBar() {
    // Closing has to come before opening: the last bar may be this seat's own, which would
    // otherwise be shut right after it opened.
    if (const auto last = std::exchange(World::Get<Throwing>().ActiveThrowBar, this))
        last->CloseThrowBar();
    AnalyticsManager::LogEvent(AnalyticsEvent::OpenThrowablesBar);
    _ThrowBar.Open();
}

// The app store names the price and takes it. The bar closes once the throw comes back from there, or, when the
// player cannot pay, as the store is offered.
void UITableAvatarInfoRenderer::ThrowItem(EThrowable id) {
    double& lastThrow = World::Get<Throwing>().LastThrowableUseTime;
    if (_PlayerID == HumanSeat || !IsPhase(EGamePhase::Play) || Time().Now() - lastThrow < kThrowCooldown)
        return;
    // The cooldown starts with the request, whatever the app store then makes of it.
    lastThrow = Time().Now();
    Dispatcher::Dispatch(ThrowItemEvent{.Throwable = id, .SourcePlayerID = HumanSeat, .TargetPlayerID = _PlayerID});
    CloseThrowBar();
}

bool UITableAvatarInfoRenderer::ClosesThrowBar(IFluxEvent event) {
    // A card from the human closes the bar, and one from a bot leaves it open.
    if (const auto* played = event.As<CardPlayedEvent>())
        return played->PlayerID == HumanSeat;
    if (const auto* push = event.As<PushScreenEvent>())
        return push->ScreenID == ScreenIDs::Menu || push->ScreenID == ScreenIDs::Settings ||
               push->ScreenID == ScreenIDs::Goals || push->ScreenID == ScreenIDs::Leagues ||
               push->ScreenID == ScreenIDs::ScoreScreen;
    return event.Is<HintClickedEvent, MagicWandUsedEvent, ThrowItemEvent>();
}

} // namespace spades
