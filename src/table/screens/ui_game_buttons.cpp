/*
 * Connects the table's buttons to what they open, and keeps the pictures, dots and wand up to
 * date. The handlers are free functions that read the running game and the saved records at the
 * tap, and hold no state themselves. Most of them queue a push event, while a hint and a used wand
 * are dispatched at once. The wand's button is driven by a routine that follows the game until the
 * round ends.
 */
#include "table/screens/ui_game_buttons.h"

#include "app/model/screen_payloads.h"
#include "app/records/tamsel.h"
#include "foundation/time/time_keeper.h"
#include "game/flow/game_store.h"
#include "progression/goals/goals_manager.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/leagues/model/league_looks.h"
#include "progression/levels/level_manager.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/countries/country_database.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/pausing_messages.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

using AnalyticsManager::LogEvent;

bool HasLevelForLeagues() {
    return LevelManager::Instance().CurrentLvl() >= kLeaguesLevel;
}

void QueuePush(ScreenID id, int layer, std::any payload = {}) {
    Dispatcher::QueueEvent(PushScreenEvent{.ScreenID = id, .Payload = std::move(payload), .Layer = layer});
}

void OpenProfileScreen() {
    QueuePush(ScreenIDs::ProfileScreen, Layers::Profile, UIProfileScreenData{.OpenFromMenu = true});
}

void OpenGameScoreScreen() {
    if (!GameStore::RunningGame())
        return;
    QueuePush(ScreenIDs::ScoreScreen, Layers::TablePopup);
    LogEvent(AnalyticsEvent::UserClickedBarScoreBtn);
}

void OpenMenuScreen() {
    QueuePush(ScreenIDs::Menu, Layers::Menu);
    LogEvent(AnalyticsEvent::MainMenuClicked);
}

void OpenSettingsScreen() {
    QueuePush(ScreenIDs::Settings, Layers::TablePopup);
}

void OpenThemesScreen() {
    QueuePush(ScreenIDs::Themes, Layers::Themes);
    LogEvent(AnalyticsEvent::UserClickedBarThemesBtn);
}

void OpenGoals() {
    QueuePush(ScreenIDs::Goals, Layers::TablePopup);
    LogEvent(AnalyticsEvent::GoalsMenuClicked);
    Tamsel::IncrementAndSave(Tamsel::WatchMissionCount());
}

// The first check that fails shows its message and opens nothing: leagues must be enabled, the
// level high enough, and the running game a competitive one.
void OpenTiers() {
    if (!LeaguesManager::Instance().IsEnabled())
        return UIMessageHelper::ShowLeaguesNotAvailable(Layers::Message);
    if (!HasLevelForLeagues())
        return UIMessageHelper::ShowNotEnoughLvlTiers(Layers::Message);
    const Game* game = GameStore::RunningGame();
    if (!game || game->GameMode() != EGameMode::Competitive)
        return UIMessageHelper::ShowLeaguesUnavailableMode();
    Tamsel::IncrementAndSave(Tamsel::WatchLeaguesCount());
    // The count is raised before this test, so the first opening takes it from 0 to 1 and logs
    // nothing; the second makes it 2 and is logged.
    if (Tamsel::WatchLeaguesCount().Value() > 1)
        LogEvent(AnalyticsEvent::OpenedTierMenu);
    QueuePush(ScreenIDs::Leagues, Layers::Leagues);
}

void ShowHint() {
    Dispatcher::Dispatch(HintClickedEvent{});
    LogEvent(AnalyticsEvent::ClickedHint);
}

// With wands left, a tap dispatches the power-up; with none, it logs a second event and opens the
// screen for an empty stock. The count itself is not lowered here.
void UsePURevealHand() {
    const Game* game = GameStore::RunningGame();
    if (!game || !game->CanUseMagicWand())
        return;
    LogEvent(AnalyticsEvent::MagicWandClicked);
    if (Tamsel::MagicWands().Value() > 0)
        return Dispatcher::Dispatch(PowerUpClickedEvent{EPowerUp::MagicWand, 0});
    LogEvent(AnalyticsEvent::MagicWandClickedNoAmount);
    PushScreen(ScreenIDs::NoMagicWandsScreen, Layers::NoMagicWands, EPowerUp::MagicWand);
}

} // namespace

UIGameButtons::UIGameButtons() {
    Bind("Profile", OpenProfileScreen);
    Bind("Score", OpenGameScoreScreen);
    Bind("Menu", OpenMenuScreen);
    Bind("Settings", OpenSettingsScreen);
    Bind("Themes", OpenThemesScreen);
    Bind("Goals", OpenGoals);
    Bind("Leagues", OpenTiers);
    Bind("Hint", ShowHint);
    Bind("Wand", UsePURevealHand);
    // Stays hidden until WatchWand starts the routine that shows it.
    _MagicWandButton.Hide();
}

void UIGameButtons::SetRightHand(bool rightHand) {
    // A call with the side already shown must change nothing, since the loop below would mirror
    // the row back.
    if (std::exchange(_RightHand, rightHand) == rightHand)
        return;
    // Moving the children to the front one by one reverses them: A B C becomes B A C, then C B A.
    for (const Node& button : _BottomButtons.Children())
        button.SetAsFirstSibling();
}

void UIGameButtons::ShowProfile(int avatarID) {
    _ProfileImg.SetSprite(AvatarManager::Instance().GetSprite(avatarID));
    _CountryImg.SetSprite(CountryDatabase::GetFlag(Tamsel::CountryCode().Value()));
}

void UIGameButtons::ResetDots() {
    _GoalNotification.Hide();
    // Four things must hold: it is Monday in UTC, the level allows leagues, the player is in a
    // league, and the week's end has not been notified yet.
    _LeaguesNotification.SetActive(TimeKeeper::UtcNow().DayOfWeek() == DayOfWeek::Monday && HasLevelForLeagues() &&
                                   Tamsel::IsUserInLeague().Value() && !Tamsel::LeagueNotifiedWeekEnd().Value());
    _MainMenuNotification.SetActive(Tamsel::WeeklyData()->PendingUnlockedBadge != 0);
}

void UIGameButtons::UpdateGoalDot() {
    _GoalNotification.SetActive(GoalsManager::Instance().GetUncollectedGoalsCount() > 0);
}

void UIGameButtons::UpdateWandCounter() {
    _MagicWandCounterTxt.SetText(Tamsel::MagicWands().Value());
}

Routine UIGameButtons::HandleMagicWandButtonState() {
    // The game is fetched anew on each pass, so the routine moves on to a new game, and ends when
    // there is none or the round is over.
    for (const Game* game; (game = GameStore::RunningGame()) && game->GamePhase() != EGamePhase::EndRound;) {
        const auto wanted = [game] {
            const EGamePhase phase = game->GamePhase();
            const bool active =
                (phase == EGamePhase::Play || phase == EGamePhase::CollectingTrick || phase == EGamePhase::MagicWand) &&
                game->GameMode() != EGameMode::Multiplayer;
            return std::pair(active, game->CanUseMagicWand());
        };
        const auto shown = wanted();
        _MagicWandButton.SetActive(shown.first);
        _MagicWandButton.SetInteractable(shown.second);
        // What it follows changes only in frames, so it is looked at again only after one that changed it.
        const auto changed = [&] {
            // The pointers are compared first, so that a game which has been replaced is not read
            // through the old one.
            return GameStore::RunningGame() != game || game->GamePhase() == EGamePhase::EndRound || wanted() != shown;
        };
        co_await PollUntil(changed);
    }
    _MagicWandButton.Hide();
}

} // namespace spades
