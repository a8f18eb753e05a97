/*
 * Keeps the day's goals, advances them as the game is played and pays for them once collected. The
 * working goals are in _CurrentGoals, and SaveData copies them into _Data before writing the file,
 * so a change to a goal has to end in SaveData. CheckNewDay runs as a routine and replaces the
 * goals when the date changes or none are left. The game reports its moments to OnUpdateGoals, and
 * CollectGoal and CollectBonus then award experience for what has been completed.
 */
#include "progression/goals/goals_manager.h"

#include "app/records/tamsel.h"
#include "base/saturating.h"
#include "foundation/flux/dispatcher.h"
#include "foundation/time/time_keeper.h"
#include "game/rules/game_state.h"
#include "progression/goals/goal_templates.h"
#include "progression/goals/model/goal_events.h"
#include "progression/levels/level_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"

namespace spades {

// The file is read as soon as the manager exists, so that no hook can save an empty day over it.
void GoalsManager::Initialize() {
    _Data = GoalsData::LoadOrReset(
        GoalsData::FileName, AnalyticsManager::FailureReporter("[GoalsManager] Failed to load goals data: {0} -> {1}"));
    _Data.Initialize(GoalsData::GoalsDataVersion, TimeKeeper::UtcNow());
    // A stored goal of an unknown kind is dropped. If none is left, the empty list makes
    // CheckNewDay draw new ones.
    for (const GoalData& stored : _Data._Goals)
        if (const std::optional<AGoal> goal = AGoal::Deserialize(stored))
            _CurrentGoals.push_back(*goal);
    // Counts and parameters are drawn here; starting a new day only picks among these templates.
    _TemplateGoals = CreateGoalTemplates(SharedRandom(), Tamsel::WinScoreHigh().Value());
    StartRoutine(CheckNewDay());
}

Routine GoalsManager::CheckNewDay() {
    co_await NextFrame();
    // Tests for a different date, not a later one, so a clock set back also brings new goals.
    const auto due = [this] { return TimeKeeper::UtcNow().Date() != _Data.LastTaskDay() || _CurrentGoals.empty(); };
    for (;;) {
        if (due())
            GenerateGoals();
        // Still due right after generating, for instance because no goal could be drawn: wait for
        // CheckInterval rather than try again at once.
        if (due()) {
            co_await Wait(CheckInterval);
            continue;
        }
        // Of itself only the day changes, at midnight; the goals change in frames, after which it looks again.
        const DateTime now = TimeKeeper::UtcNow();
        // At 23:59:30 this asks to be woken in 30 seconds.
        World::Current().WakeIn((now.Date().AddDays(1) - now).TotalSeconds());
        co_await PollUntil(due);
    }
}

void GoalsManager::GenerateGoals() {
    if (Tamsel::SessionCount().Value() == 1)
        return BeginDay(FirstSessionGoals());
    SharedRandom() = SeededRandom(TimeKeeper::SeedFromNow());
    // The draw runs before BeginDay replaces _CurrentGoals, so that list still holds the goals to
    // be left out.
    BeginDay(DrawDailyGoals(_TemplateGoals, _CurrentGoals, SharedRandom()));
}

void GoalsManager::BeginDay(std::vector<AGoal> goals) {
    _CurrentGoals = std::move(goals);
    // Must come before SaveData, which refills the stored goals that this call clears and writes
    // the new date and flags along with them.
    _Data.BeginDay(TimeKeeper::UtcNow());
    SaveData();
}

void GoalsManager::SaveData() {
    _Data._Goals.clear();
    for (const AGoal& goal : _CurrentGoals)
        _Data._Goals.push_back(goal.Serialize());
    _Data.Save();
}

int GoalsManager::GetUncollectedGoalsCount() const {
    return static_cast<int>(std::ranges::count_if(_CurrentGoals, &AGoal::IsCollectable));
}

// Also true for an empty list, which is why IsBonusDue checks for goals first.
bool GoalsManager::AreAllGoalsCollected() const {
    return std::ranges::all_of(_CurrentGoals, &AGoal::Collected);
}

bool GoalsManager::IsBonusDue() const {
    return !_CurrentGoals.empty() && AreAllGoalsCollected() && !CollectedBonus();
}

namespace {

// The trick's cards are among the discarded ones whenever it is counted, by the game or by a restore.
std::string TrickKey(const GameState& game) {
    return Format("{0}/{1}/{2}", game.Uuid(), game.Rounds().size(), game.DiscardedCards().size());
}

} // namespace

void GoalsManager::OnUpdateGoals(const GameState& game, EGoalUpdateTrigger trigger) {
    // A game restored after a kill finishes its last trick again, and the trick may have counted before the kill.
    const bool trickEnd = trigger == EGoalUpdateTrigger::OnTrickEnd;
    if (trickEnd && _Data._LastCountedTrick == TrickKey(game))
        return;
    bool changed = false;
    for (AGoal& goal : _CurrentGoals) {
        // A completed goal is left out, so later play can neither advance it nor take its progress
        // back.
        if (goal.IsCompleted())
            continue;
        if (goal.UpdateTrigger() == trigger)
            goal.UpdateGoal(game);
        else if (trigger == EGoalUpdateTrigger::OnGameEnd && goal.IsBoundedByGame())
            goal.Reset();
        else
            continue;
        changed = true;
    }
    // The flag is saved and cleared by BeginDay, so the event is logged once for a day's goals,
    // even across restarts.
    if (!_Data._ReportedToAdjust && !_CurrentGoals.empty() && std::ranges::all_of(_CurrentGoals, &AGoal::IsCompleted)) {
        _Data._ReportedToAdjust = changed = true;
        AdjustManager::LogEvent(AdjustEventEnum::Completed_Daily_Missions);
    }
    if (changed) {
        // The key goes into the same save as the progress, so a restored game finds either both or
        // neither.
        if (trickEnd)
            _Data._LastCountedTrick = TrickKey(game);
        SaveData();
        Dispatcher::Dispatch(GoalsUpdatedEvent{});
    }
}

// Takes back unfinished progress in round and streak goals: 3 of 5 tricks becomes 0, while 5 of 5
// stays because Reset spares a completed goal.
void GoalsManager::OnRecheckGoalsBoundedBySingleRoundEnd() {
    for (AGoal& goal : _CurrentGoals)
        if (goal.NeedsRecheckAtEndRound())
            goal.Reset();
    if (std::ranges::any_of(_CurrentGoals, &AGoal::NeedsRecheckAtEndRound))
        SaveData();
}

// Applies the current winning-score setting to goals already in play; their progress is kept.
void GoalsManager::UpdateScoreMissions() {
    bool changed = false;
    for (AGoal& goal : _CurrentGoals) {
        if (const std::optional<int> score = ScoreTargetOf(goal.Kind(), Tamsel::WinScoreHigh().Value())) {
            goal.UpdateRequiredScore(*score);
            changed = true;
        }
    }
    if (changed)
        SaveData();
}

void GoalsManager::CollectGoal(int id) {
    for (AGoal& goal : _CurrentGoals) {
        // An unfinished or already collected goal is passed over, so a second call with the same
        // id awards nothing.
        if (goal.Id() != id || !goal.IsCollectable())
            continue;
        goal.Collect();
        _Data._TotalCompletedMissions = SaturatingAdd(_Data._TotalCompletedMissions, 1);
        // Saved before it is paid: an interruption in between must not let the goal be collected again.
        SaveData();
        LevelManager::Instance().AddXP(Tamsel::GameSetup()->xp_goal);
        AnalyticsManager::LogEvent(AnalyticsEvent::UserHasCompletedGoal,
                                   {{AnalyticsParam::ID, ToString(goal.Identifier())}});
        AdjustManager::LogMilestone("Completed_{0}_missions", _Data._TotalCompletedMissions);
    }
}

void GoalsManager::CollectBonus() {
    if (!IsBonusDue())
        return;
    // Marked and saved before the experience is added, as in CollectGoal. No goal changes here, so
    // _Data.Save is enough.
    _Data._CollectedBonus = true;
    _Data.Save();
    AnalyticsManager::LogEvent(AnalyticsEvent::CollectedGoalBonus);
    LevelManager::Instance().AddXP(Tamsel::GameSetup()->xp_bonus);
    AnalyticsManager::LogEvent(AnalyticsEvent::CollectedAllGoals);
}

void GoalsManager::SetOpenedGoalsToday() {
    _Data._OpenedGoalsToday = true;
    _Data.Save();
}

void GoalsManager::Debug_SetGoalCompleted(int index) {
    if (index < 0 || index >= std::ssize(_CurrentGoals))
        return;
    // Adding the full required count completes the goal from any progress, since AddProgress caps
    // the sum.
    _CurrentGoals[index].AddProgress(_CurrentGoals[index].RequiredCount());
    SaveData();
}

// Takes the same path as a real new day, so the day's flags are cleared and the goals are saved.
void GoalsManager::Debug_GenerateGoals(const AGoal& first, const AGoal& second, const AGoal& third) {
    BeginDay({first, second, third});
}

} // namespace spades
