/*
 * Shows the day's goals and pays out what is due as one timed sequence. Fill starts
 * CollectWhatIsDue, which draws the rows, collects the completed goals one at a time, then the
 * bonus, and pushes the level-up screen if the level rose. The rows hold copies of the goals,
 * while payment goes through the manager by goal id. ShowGoals and CollectGoal share
 * _CollectedSteps: the first lights the steps already earned, the second carries on from there.
 */
#include "progression/goals/screens/ui_goals_screen.h"

#include "app/records/tamsel.h"
#include "app/store/after_game.h"
#include "foundation/localization/localization.h"
#include "foundation/time/time_keeper.h"
#include "progression/goals/goals_manager.h"
#include "progression/goals/model/goal_events.h"
#include "progression/levels/level_manager.h"
#include "services/analytics/analytics_manager.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

constexpr double kPauseBeforeCollecting = 0.5;
constexpr double kPauseBeforeBonusStep = 0.3;
constexpr double kPauseBeforeLevelUp = 1.25;
constexpr int kStarsAboveScreen = 30;

GoalsManager& Goals() {
    return GoalsManager::Instance();
}

void ReportOpening() {
    AnalyticsManager::LogEvent(AnalyticsEvent::OpenGoalsScreen);
    // The opening is logged each time, but the goals seen only while the day's flag is unset.
    if (Goals().OpenedGoalsToday())
        return;
    for (const AGoal& goal : Goals().CurrentGoals())
        AnalyticsManager::LogEvent(AnalyticsEvent::UserHasSeenGoal,
                                   {{AnalyticsParam::ID, ToString(goal.Identifier())}});
    Goals().SetOpenedGoalsToday();
}

} // namespace

UIGoalsScreen::UIGoalsScreen() {
    for (const Node& row : Self().Parts("Goal"))
        _GoalElements.push_back(&row.Add<UIGoalElement>());
}

void UIGoalsScreen::Fill(const std::any& data) {
    _DebugBtn.Hide();
    _DebugPanel.Self().Hide();
    // Only the payload's type counts, so a bool that is false also marks a finished game.
    _GameCompleted = std::any_cast<bool>(&data) != nullptr;
    _AnimationRoutine.Replace(CollectWhatIsDue());
    ReportOpening();
    ShowTimer(Goals().AreAllGoalsCollected());
}

// This can cut the payout short. Goals not yet collected stay due, and the next opening on the
// same day takes them up.
void UIGoalsScreen::OnPop() {
    APausingPopup::OnPop();
    _AnimationRoutine.Stop();
    _EndsInHandle.Stop();
}

void UIGoalsScreen::OnClose() {
    // Read before the base class handles the closing, so that it tells whether the screen was open
    // when the call came.
    const bool leadsOn = IsOpen() && _GameCompleted;
    APausingPopup::OnClose();
    if (leadsOn)
        LeaveFinishedGame();
}

void UIGoalsScreen::OpenInfo() {
    PushScreen(ScreenIDs::GoalsInfo, Layers::Message);
}

void UIGoalsScreen::ShowGoals() {
    const std::vector<AGoal>& goals = Goals().CurrentGoals();
    _CollectedSteps = 0;
    for (size_t i = 0; i < _GoalElements.size(); ++i) {
        _GoalElements[i]->Self().SetActive(i < goals.size());
        if (i >= goals.size())
            continue;
        _GoalElements[i]->SetGoal(goals[i]);
        _GoalElements[i]->FixTextIssue();
        // Steps light up by the number of goals collected, not by row: if only the third goal is
        // collected, the first step lights.
        if (goals[i].Collected())
            ClipPlayer(_StepAnimations.at(_CollectedSteps++)).Play("Ani_ProgBarGoalReached");
    }
    _BonusAmount.SetText(Tamsel::GameSetup()->xp_bonus);
    _BonusAnimation.Play(Goals().CollectedBonus() ? "Ani_ProgBarBonusReached" : "Ani_ProgBarBonusNotReached");
    _XpBarRenderer.ShowXP();
    _XpBarRenderer.Self().SetActive(Goals().GetUncollectedGoalsCount() > 0);
}

void UIGoalsScreen::ShowTimer(bool shown) {
    _Steps.SetActive(!shown);
    _TimerAnimation.Play(shown ? "Ani_TimerOn" : "Ani_TimerOff");
    _EndsInHandle.Replace(CountDown());
}

void UIGoalsScreen::SetButtonsInteractable(bool interactable) {
    for (const Button& button : _Buttons)
        button.SetInteractable(interactable);
}

Routine UIGoalsScreen::CountDown() {
    for (;;) {
        const DateTime now = TimeKeeper::UtcNow();
        // Runs to the next midnight UTC: at 21:30:15 it shows 02:29:45. It is worked out afresh
        // each frame, so no error builds up.
        const TimeSpan left = now.Date().AddDays(1) - now;
        SetLocalizedText(_TimerInfoTxt, Text::RESETS_IN,
                         Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()));
        co_await NextFrame();
    }
}

Routine UIGoalsScreen::CollectWhatIsDue() {
    co_await NextFrame();
    // Taken before anything is paid, or the comparison at the end would miss the rise.
    const int levelBefore = LevelManager::Instance().CurrentLvl();
    SetButtonsInteractable(false);
    ShowGoals();
    co_await Wait(kPauseBeforeCollecting);

    for (UIGoalElement* row : _GoalElements)
        if (row->Goal() && row->Goal()->IsCollectable())
            co_await CollectGoal(row);
    // Asked only after the loop, because collecting the last goal can make the bonus due.
    if (Goals().IsBonusDue())
        co_await CollectBonus();
    SetButtonsInteractable(true);
    Dispatcher::Dispatch(GoalSCollectedEvent{});

    // The buttons work again by now. Closing the screen during this pause stops the routine, and
    // no level-up screen is pushed.
    co_await Wait(kPauseBeforeLevelUp);
    if (LevelManager::Instance().CurrentLvl() > levelBefore)
        PushScreen(ScreenIDs::LevelUp, Layers::LevelUp);
}

Routine UIGoalsScreen::CollectGoal(UIGoalElement* row) {
    FlyStars(Tamsel::GameSetup()->xp_goal, row->StarSource());
    row->PlayAnimationActivating();
    Goals().CollectGoal(row->Goal()->Id());
    co_await WaitWhile([this] { return _XpBarRenderer.IsAnimating(); });

    // With one goal collected earlier, the counter stands at 1, so this goal takes the second
    // step.
    const ClipPlayer step = _StepAnimations.at(_CollectedSteps++);
    PlaySound(Sfx::PopupOpen);
    co_await Wait(step.Play("Ani_ProgBarGoalTransition"));
    step.Play("Ani_ProgBarGoalReached");
}

Routine UIGoalsScreen::CollectBonus() {
    // It is still hidden when an earlier visit was cut short between the last goal and the bonus.
    _XpBarRenderer.Self().Show();
    FlyStars(Tamsel::GameSetup()->xp_bonus, _StartSrc);
    Goals().CollectBonus();
    co_await WaitWhile([this] { return _XpBarRenderer.IsAnimating(); });

    co_await Wait(kPauseBeforeBonusStep);
    co_await Wait(_BonusAnimation.Play("Ani_ProgBarBonusTransition"));
    co_await Wait(_BonusAnimation.Play("Ani_ProgBarBonusReached"));
    ShowTimer(true);
}

void UIGoalsScreen::FlyStars(int xp, const Node& source) {
    _XpBarRenderer.PlayXPAnimation(xp, source, Layer() + kStarsAboveScreen);
}

} // namespace spades
