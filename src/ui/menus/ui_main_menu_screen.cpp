/*
 * Starts games from the menu and shows the balance, the price and the level. A tap on a mode first
 * makes sure that there is a current game and, for an online game, a connection and enough
 * diamonds. RequestGame then asks about a forfeit or starts the StartGame routine, which takes the
 * fee for an online game and sends the event. The slot that holds this routine also tells OnFocus
 * when to leave the balance alone.
 */
#include "ui/menus/ui_main_menu_screen.h"

#include "ads/widgets/rewarded_ad_button.h"
#include "app/records/tamsel.h"
#include "app/store/spades_store.h"
#include "foundation/localization/localization.h"
#include "game/flow/game.h"
#include "platform/backend/internet_checker.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/widgets/ui_weekly_button_renderer.h"
#include "rewards/wheel/widgets/ui_spin_wheel_button_renderer.h"
#include "services/analytics/analytics_manager.h"
#include "ui/messages/ui_message_helper.h"
#include "ui/store/out_of_currency_screens.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {
namespace {

constexpr float kPaymentCountSeconds = 1;

// Can be null, so PlayFreeGame and PlayOnlineGame test it before RequestGame dereferences it.
const Game* CurrentGame() {
    return SpadesStore::Instance()->CurrentGame();
}

int OnlineCost() {
    return Tamsel::GameEconomy()->coins_online_cost;
}

// A finished game is given up without a question. Take an unfinished relaxed game with three
// rounds and no bid yet from the player: a competitive game starts unasked, but an online one
// asks, because more than one round is on record.
bool IsForfeitQuestionDue(const Game& game, EGameMode newMode) {
    if (game.IsOver())
        return false;
    return game.GetPlayer(HumanSeat).Bid.IsMade() || game.GameMode() == EGameMode::Multiplayer ||
           (newMode == EGameMode::Multiplayer && game.Rounds().size() > 1);
}

void StartNewGame(EGameMode mode) {
    Dispatcher::Dispatch(StartNewGameEvent{mode, EGameOrigin::Normal});
}

} // namespace

UIMainMenuScreen::UIMainMenuScreen() {
    Bind("Relaxed", [this] { PlayFreeGame(EGameMode::Relaxed); });
    Bind("Competitive", [this] { PlayFreeGame(EGameMode::Competitive); });
    Bind("Online", &UIMainMenuScreen::PlayOnlineGame);
    Part("Gift").Add<UISpinWheelButtonRenderer>();
    Bind("Themes", [] { PushScreen(ScreenIDs::Themes, Layers::Themes); });
    Part("WeeklyButton").Add<UIWeeklyButtonRenderer>();

    // The advert stands in for the fee, so this goes past RequestGame, and with it the forfeit
    // question and the payment.
    const auto playForAdvert = [] { StartNewGame(EGameMode::Multiplayer); };
    Part("OnlineAd").Add<RewardedAdButton>(ERewardedPlacement::OnlineGame, playForAdvert).RewardWhenGone =
        playForAdvert;
}

void UIMainMenuScreen::Fill(const std::any&) {
    // StartGame switches this button off, so each opening of the menu has to switch it on again.
    _CloseBtn.SetInteractable(true);
    _DiamondsRenderer.Show(Layer(), EStoreButton::Shown);
    ShowBalanceAndPrice();
    ShowLevel();
    _RoundText.SetText(Tamsel::RoundsPlayed());
    PauseGame();
}

void UIMainMenuScreen::OnPop() {
    // Ahead of the end of the pop, so that the next screen can pause the game again.
    After(PopDelay, ResumeGameUnlessHeld);
    AUIPopup::OnPop();
}

// Diamonds may have been spent or earned on the screen that has just closed.
void UIMainMenuScreen::OnFocus() {
    // While a game is starting, the bar may be counting down after the fee. Drawing the balance
    // here would cut into that count.
    if (!_StartGameHandle.IsRunning())
        ShowBalanceAndPrice();
}

void UIMainMenuScreen::ShowLevel() {
    const LevelManager& levels = LevelManager::Instance();
    const int xp = levels.CurrentXP();
    const int needed = levels.XpToNextLvl();
    // With 30 of 120 points the bar stands at 0.25. The casts keep the fraction, and the lower
    // bound of 1 prevents a division by zero.
    _BarAnimator.SetFloat("Progress", xp < 1 ? 0 : static_cast<float>(xp) / static_cast<float>(std::max(needed, 1)));
    SetLocalizedText(_LvlTxt, Text::LV, levels.CurrentLvl());
    _XpTxt.SetText(std::to_string(xp) + "/" + std::to_string(needed));
}

void UIMainMenuScreen::ShowBalanceAndPrice() {
    _DiamondsRenderer.ShowBalance();
    _CoinsCostAmtTxt.SetText(OnlineCost());
}

void UIMainMenuScreen::PlayFreeGame(EGameMode mode) {
    if (!CurrentGame())
        return;
    AnalyticsManager::LogEvent(mode == EGameMode::Relaxed ? AnalyticsEvent::PlayRelaxedClicked
                                                          : AnalyticsEvent::PlayCompetitiveClicked);
    RequestGame(mode);
}

void UIMainMenuScreen::PlayOnlineGame() {
    if (!CurrentGame())
        return;
    if (!InternetChecker::IsVerified())
        return UIMessageHelper::ShowNoInternetConnectionToPlayOnline();
    // A balance equal to the cost is enough: at a cost of 100, 100 goes on and 99 leads to the
    // other screen.
    if (Tamsel::Diamonds().Value() < OnlineCost())
        return PushScreen(ScreenIDs::NoCoinsScreen, Layers::AboveMenu,
                          UINoCoinsScreenData{Guard([this] { ShowBalanceAndPrice(); })});
    AnalyticsManager::LogEvent(AnalyticsEvent::PlayOnlineClicked);
    RequestGame(EGameMode::Multiplayer);
}

void UIMainMenuScreen::RequestGame(EGameMode mode) {
    if (IsForfeitQuestionDue(*CurrentGame(), mode))
        AskForfeitGame(mode);
    else
        _StartGameHandle.StartIfIdle(StartGame(mode));
}

void UIMainMenuScreen::AskForfeitGame(EGameMode mode) {
    const auto forfeit = Guard([this, mode] {
        AnalyticsManager::LogEvent(AnalyticsEvent::GameForfeit);
        _StartGameHandle.StartIfIdle(StartGame(mode));
    });
    // Runs after a yes as well as after a cancel, since the message helper chains it behind the
    // forfeit action.
    const auto backToMenu = [] { PopScreensAbove(ScreenIDs::Menu); };
    // The wording follows the game being given up, not the new one. Leaving an online game for a
    // relaxed one shows the online message.
    if (CurrentGame()->GameMode() == EGameMode::Multiplayer)
        UIMessageHelper::ShowForfeitMessageOnline(forfeit, backToMenu, Layers::AboveMenu);
    else
        UIMessageHelper::ShowForfeitMessage(forfeit, backToMenu, Layers::AboveMenu);
}

Routine UIMainMenuScreen::StartGame(EGameMode mode) {
    // The new game closes the menu. Leaving it any other way from here on would lose the entry fee.
    _CloseBtn.SetInteractable(false);
    // Input goes off before the first wait, so that no further tap reaches the menu while the
    // routine is under way.
    Self().SetInputEnabled(false);
    // While the first cards of a game are dealt, the app store takes no order for another.
    co_await WaitWhile([] { return SpadesStore::Instance()->IsStartingGame(); });
    // The fee is taken after the wait, once the store can accept the order for the game it pays
    // for.
    if (mode == EGameMode::Multiplayer)
        co_await PayForOnlineGame();
    StartNewGame(mode);
}

Routine UIMainMenuScreen::PayForOnlineGame() {
    const int cost = OnlineCost();
    // Read before the fee is paid, because the count needs its starting point: with 500 held, it
    // starts at 500.
    const int before = Tamsel::Diamonds().Value();
    SpadesStore::Instance()->PayEntryFee(cost);
    // A small fee flies as one icon for each diamond, and a larger one is capped.
    _Payment = UIResourceAnimation(_CoinsGiftTarget, _DiamondsRenderer.Source(), std::min(cost, MostFlyingIcons),
                                   EResourceType::Diamond, Layers::AboveMenu);
    _Payment.Show();
    co_await NextFrame();
    _DiamondsRenderer.ShowChange(-cost);
    _DiamondsRenderer.CountToBalance(before, kPaymentCountSeconds);
    // StartGame sends the event only after the icons have stopped. The new game closes the menu,
    // which would cut them short.
    co_await WaitWhile([this] { return _Payment.IsPlaying(); });
}

} // namespace spades
