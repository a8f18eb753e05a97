/*
 * Drives the weekly challenge popups on a shared base that shows the badge and follows the store's
 * countdown from push to pop. Accepting the challenge closes the popup and then starts the boss's
 * week if it is not running. The progress screen reads the saved win counts when filled and stores
 * the last seen count when popped, which decides what its bar animates next time.
 */
#include "progression/weekly/screens/ui_weekly_screens.h"

#include "app/records/tamsel.h"
#include "foundation/localization/localization.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "progression/weekly/weekly_store.h"
#include "progression/weekly/widgets/challenge_game.h"
#include "services/analytics/analytics_manager.h"

namespace spades {

void AUIWeeklyPopup::OnPush(const std::any& data) {
    if (WeeklyStore* store = WeeklyStore::Instance()) {
        _Badge.SetSprite(store->GetCurrentBadgeInfo().Sprite);
        store->OnTimeLeftChanged.Connect(*this, [this] { OnTimeLeftChanged(); });
        // The signal may not be raised again for up to ten minutes, so the label is filled once by
        // hand.
        OnTimeLeftChanged();
    }
    AUIPopup::OnPush(data);
}

void AUIWeeklyPopup::OnPop() {
    AUIPopup::OnPop();
    if (WeeklyStore* store = WeeklyStore::Instance())
        store->OnTimeLeftChanged.Disconnect(*this);
}

void AUIWeeklyPopup::OnTimeLeftChanged() {
    _TimeLeft.SetText(WeeklyStore::Instance()->TimeLeftStr());
}

void AUIWeeklyPopup::AcceptChallenge() {
    OnClose();
    // StartChallenge resets the week's boss counters, so a running challenge must not go through
    // it again.
    if (!Tamsel::WeeklyBossState()->IsActive)
        WeeklyBossManager::Instance().StartChallenge();
}

void UIWeeklyIntroScreen::Fill(const std::any& data) {
    // The pointer form of any_cast gives null for an empty payload or another type, and both count
    // as false.
    const bool* gameAboutToStart = std::any_cast<bool>(&data);
    _GameAboutToStart = gameAboutToStart && *gameAboutToStart;
}

void UIWeeklyIntroScreen::StartChallenge() {
    AcceptChallenge();
    if (!_GameAboutToStart)
        StartChallengeGame(EGameOrigin::Normal);
}

// The Start button comes through here too, because AcceptChallenge calls the virtual OnClose.
void UIWeeklyPromoScreen::OnClose() {
    Tamsel::SetAndSave(Tamsel::WeeklyPromoSeen());
    AUIWeeklyPopup::OnClose();
}

void UIWeeklyChallengeScreen::Fill(const std::any&) {
    const WeeklyData& week = Tamsel::WeeklyData().Value();
    const int winsRequired = WeeklyStore::WinsRequired();
    // With 5 wins required and 5 seen, a pending badge lowers this to 4, so the bar counts up
    // again and ends in the claim.
    int lastSeen = week.ProgressAtLastUIVisit;
    // A badge whose flight was cut short last time would otherwise stay pending for good.
    if (week.PendingUnlockedBadge != 0 && WeeklyStore::IsWeekCompleted())
        lastSeen = std::min(lastSeen, winsRequired - 1);

    SetLocalizedText(_Message, Text::WEEK_CHALLENGE_GOAL, winsRequired);
    _Bar.ConfigureLayer(Layer() + 1);
    _Bar.SetCollectibleSprite(WeeklyStore::Instance()->GetCurrentBadgeInfo().Sprite);
    _Bar.Play(winsRequired, lastSeen, week.CurrentProgress);
}

void UIWeeklyChallengeScreen::OnPop() {
    AUIWeeklyPopup::OnPop();
    WeeklyData& week = Tamsel::WeeklyData().Edit();
    week.ProgressAtLastUIVisit = week.CurrentProgress;
    Tamsel::SaveThisFrame();
}

void UIWeeklyChallengeScreen::OpenMyCollection() {
    OnClose();
    PushScreen(ScreenIDs::BadgesScreen, Layer() + 1);
    AnalyticsManager::LogEvent(AnalyticsEvent::OpenCollectionClicked);
}

} // namespace spades
