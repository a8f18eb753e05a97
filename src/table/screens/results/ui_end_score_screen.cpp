/*
 * Fills the final score popup from the finished game and then plays its story in steps, each
 * awaited before the next: the score sheet, and after a win the weekly bar, the diamonds and the
 * experience. The advert's reward runs in a routine of its own beside that sequence and shares the
 * diamond bar and the flying icons with it. Popping stops both routines, hides the diamonds and
 * settles the experience still owed.
 */
#include "table/screens/results/ui_end_score_screen.h"

#include "ads/widgets/rewarded_ad_button.h"
#include "app/model/screen_payloads.h"
#include "app/records/tamsel.h"
#include "app/store/after_game.h"
#include "app/store/spades_store.h"
#include "foundation/localization/localization.h"
#include "game/flow/game_store.h"
#include "game/model/remote_round_data.h"
#include "progression/goals/goals_manager.h"
#include "progression/levels/widgets/ui_xp_bar_renderer.h"
#include "progression/weekly/weekly_store.h"
#include "progression/weekly/widgets/ui_weekly_bar_renderer.h"
#include "table/audio/audio_manager.h"
#include "ui/widgets/currency_bars.h"
#include "ui/widgets/text_effects.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {
namespace {

constexpr int kStarsAboveScreen = 10;

// In seconds.
constexpr float kPauseBeforeRewards = 1;
constexpr float kDiamondsArrive = 0.65f;
constexpr float kDiamondsCount = 1;
constexpr float kDiamondsHold = 1.5f;
constexpr float kPauseBeforeStars = 0.2f;
constexpr float kAdPrizeCount = 0.5f;
constexpr float kPauseBeforeAdFlight = 0.6f;
constexpr float kAdDiamondsCount = 0.8f;

const RC_GameEconomy& Economy() {
    return Tamsel::GameEconomy().Value();
}

// Needs nothing from the screen, so it can also be handed to the advert button as RewardWhenGone.
void PayForAd() {
    Dispatcher::Dispatch(AddDiamondsEvent{Economy().coins_per_ad});
}

UIScoreSheet::Rows RowsOf(UIEndScoreScreen::OpenMode mode) {
    using enum UIScoreSheet::Rows;
    // Indexed by the value of OpenMode, so both orders must match: Normal gives Points, Bags gives
    // PointsAndBags and Weekly gives TotalOnly. A new mode needs an entry here.
    constexpr UIScoreSheet::Rows byMode[] = {Points, PointsAndBags, TotalOnly};
    return byMode[static_cast<size_t>(mode)];
}

} // namespace

UIEndScoreScreen::UIEndScoreScreen()
    : _DiamondsRenderer(Part("Diamonds").Add<UIDiamondsBarRenderer>()),
      _XpBar(Part("XpBar").Add<UIXPBarRenderer>()),
      _WeeklyBar(Part("WeeklyBar").Add<UIWeeklyBarRenderer>()) {
    // The base class locks these buttons until Animate ends.
    _CloseButtons = {_NextBtn, Part("Close")};
    _AdButton.Add<RewardedAdButton>(ERewardedPlacement::EndScreen, [this] { OnRewardedReceived(); }).RewardWhenGone =
        PayForAd;
}

void UIEndScoreScreen::Fill(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing, so a push without
    // UIEndScoreData is shown as a defeat.
    const auto* result = std::any_cast<UIEndScoreData>(&data);
    _Victory = result && result->Victory;
    _Closing = false;

    const GameStore& store = FinishedRoundStore();
    const EGameMode mode = store.Game().GameMode();
    // Reads _Victory, so it comes after the payload. The sheet's rows and the weekly bar in turn
    // depend on _OpenMode.
    _OpenMode = FindOpenMode(store);
    _Sheet.CalculatePoints(store.Game(), RowsOf(_OpenMode));
    _DefeatedStatContainer.SetActive(!_Victory);
    ShowRewards(mode);
    ShowWeeklyBar();

    _OnlineInfo.SetActive(mode == EGameMode::Multiplayer);
    _OnlineCostTxt.SetText(Economy().coins_online_cost);
    SetLocalizedText(_NextBtn.Caption(), _Victory && mode == EGameMode::Competitive ? Text::CONTINUE : Text::NEW_GAME);
    // The experience bar and the diamonds stay hidden until their own step in Animate, or until an
    // advert's reward shows the diamonds.
    _XpBar.Self().Hide();
    _DiamondsContainer.Hide();
    _DiamondsRenderer.Show(Layer(), EStoreButton::Shown);
}

// A win with the weekly boss in the game comes first: it opens as Weekly even when there is a
// sandbag penalty. After a defeat only the penalty decides.
UIEndScoreScreen::OpenMode UIEndScoreScreen::FindOpenMode(const GameStore& store) const {
    if (_Victory && store.WeeklyBossInfo().IsBossInGame)
        return OpenMode::Weekly;
    return store.Game().SandbagPenalty() ? OpenMode::Bags : OpenMode::Normal;
}

void UIEndScoreScreen::ShowRewards(EGameMode mode) {
    _DiamondsWon = mode == EGameMode::Multiplayer ? Economy().coins_per_win_online : Economy().coins_per_win;
    _RewardsContainer.SetActive(_Victory);
    _TierStatContainer.SetActive(mode == EGameMode::Competitive);
    _AdButton.Show();
    _CoinsAmtTxt.SetText(Format("+{0}", _DiamondsWon));
    _XpAmtTxt.SetText(Format("+{0}", SpadesStore::XpPerWin));
    _TierPointsAmtTxt.SetText(Format("+{0}", LeaguePointsPerWin));
    _CoinsAdRewardTxt.SetText(Format("+{0}", Economy().coins_per_ad));
}

void UIEndScoreScreen::ShowWeeklyBar() {
    _WeeklyBar.Self().SetActive(_OpenMode == OpenMode::Weekly);
    if (_OpenMode != OpenMode::Weekly)
        return;
    // CurrentProgress counts this win already, so the bar starts one step behind. At a progress of
    // 3 it shows 2 here, and AnimateWeeklyProgress moves it from 2 to 3.
    _WeeklyBar.SetProgress(WeeklyStore::WinsRequired(), static_cast<float>(Tamsel::WeeklyData()->CurrentProgress - 1));
    _WeeklyBar.ConfigureLayer(Layer() + 1);
    if (const WeeklyStore* weekly = WeeklyStore::Instance())
        _WeeklyBar.SetCollectibleSprite(weekly->GetCurrentBadgeInfo().Sprite);
}

Routine UIEndScoreScreen::Animate() {
    if (!_Victory)
        PlaySound(Sfx::DefeatPopup);
    co_await _Sheet.AnimateScoring();
    // A defeat ends here, and the buttons wake as soon as the sheet is done.
    if (!_Victory)
        co_return;
    co_await Wait(kPauseBeforeRewards);
    if (_OpenMode == OpenMode::Weekly)
        co_await AnimateWeeklyProgress();
    co_await AnimateDiamonds();
    co_await AnimateXP();
}

Routine UIEndScoreScreen::AnimateWeeklyProgress() {
    const int progress = Tamsel::WeeklyData()->CurrentProgress;
    _WeeklyBar.Play(WeeklyStore::WinsRequired(), progress - 1, progress);
    co_await WaitWhile([this] { return _WeeklyBar.IsAnimating(); });
    // Written only after the bar has finished. If the popup is popped earlier, the routine stops
    // and ProgressAtLastUIVisit keeps its old value.
    WeeklyData& week = Tamsel::WeeklyData().Edit();
    week.ProgressAtLastUIVisit = week.CurrentProgress;
    Tamsel::SaveThisFrame();
}

Routine UIEndScoreScreen::AnimateDiamonds() {
    // The balance includes the win already, so the count starts below it: with a balance of 500
    // and 50 won, it runs from 450 to 500.
    const int start = _DiamondsRenderer.Balance() - _DiamondsWon;
    _DiamondsContainer.Show();
    _DiamondsRenderer.SetAmount(start);
    FlyDiamonds(_CoinsSrc, _DiamondsWon);
    co_await Wait(kDiamondsArrive);
    _DiamondsRenderer.CountToBalance(start, kDiamondsCount);
    co_await Wait(kDiamondsHold);
    // The icons may fly longer than the fixed pauses, and hiding the container earlier would take
    // away their target.
    co_await WaitWhile([this] { return _DiamondAnim.IsPlaying(); });
    // An advert's diamonds may still be on their way there.
    if (!_RenderAdCoinsHandle.IsRunning())
        _DiamondsContainer.Hide();
}

Routine UIEndScoreScreen::AnimateXP() {
    _XpBar.Self().Show();
    _XpBar.ShowXP();
    co_await Wait(kPauseBeforeStars);
    // If the popup is popped before this step, the experience has not been taken yet and PayOwedXP
    // in OnPop has to settle it.
    _XpBar.PlayAndAddXPAnimation(SpadesStore::Instance()->TakeOwedXP(), _XpSrc, Layer() + kStarsAboveScreen);
    co_await WaitWhile([this] { return _XpBar.IsAnimating(); });
}

// The number of icons is capped at MostFlyingIcons, while the counters still show the full amount.
// A second flight replaces _DiamondAnim, so a wait in AnimateDiamonds then follows the newer one.
void UIEndScoreScreen::FlyDiamonds(const Node& source, int amount) {
    _DiamondAnim = UIResourceAnimation(source, _DiamondsRenderer.Source(), std::min(amount, MostFlyingIcons),
                                       EResourceType::Diamond, Layer() + 1);
    _DiamondAnim.Show();
}

void UIEndScoreScreen::OnRewardedReceived() {
    _AdButton.Hide();
    _RenderAdCoinsHandle.StartIfIdle(RenderAdCoins());
}

Routine UIEndScoreScreen::RenderAdCoins() {
    const int prize = Economy().coins_per_ad;
    // Read before PayForAd, so the advert's prize is not part of the starting number.
    const int start = _DiamondsRenderer.Balance() - _DiamondsWon;
    _DiamondsContainer.Show();
    PayForAd();
    // With 50 won and a prize of 20 the label counts from 50 to 70.
    AnimateIntText(_CoinsAmtTxt, _DiamondsWon, _DiamondsWon + prize, "", "", kAdPrizeCount);
    PlaySound(Sfx::NumbersIncreasing);
    co_await Wait(kAdPrizeCount + kPauseBeforeAdFlight);
    FlyDiamonds(_CoinsAdSrc, prize);
    _DiamondsRenderer.CountToBalance(start, kAdDiamondsCount);
    co_await Wait(kAdDiamondsCount);
}

// The player may be back from the store.
void UIEndScoreScreen::OnFocus() {
    _DiamondsRenderer.ShowBalance();
}

void UIEndScoreScreen::OnClose() {
    // The first accepted call sets _Closing and later ones return, so the next step is taken once
    // per showing. A call while the screen is not open returns before the flag is touched; Fill
    // clears it again.
    if (!IsOpen() || std::exchange(_Closing, true))
        return;
    AUIPopup::OnClose();
    if (GoalsManager::Instance().GetUncollectedGoalsCount() > 0)
        PushScreen(ScreenIDs::Goals, Layers::TablePopup, true);
    else
        LeaveFinishedGame();
}

void UIEndScoreScreen::OnPop() {
    AUIResultsPopup::OnPop();
    _DiamondAnim.Stop();
    // The prize is dispatched before the routine's first wait, so stopping it during a wait cuts
    // the animation and not the payment.
    _RenderAdCoinsHandle.Stop();
    _DiamondsContainer.Hide();
    SpadesStore::Instance()->PayOwedXP();
}

} // namespace spades
