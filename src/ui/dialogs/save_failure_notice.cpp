/*
 * Waits for the save journal to report a failure and for the screens to settle, then shows the
 * pausing notice.
 */
#include "ui/dialogs/save_failure_notice.h"

#include "foundation/persistence/save_journal.h"
#include "ui/dialogs/pausing_messages.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

bool CanShow() {
    return UIManager::HasInstance() && UIManager::Instance().IsIdle() && UIManager::Instance().GetTopScreen();
}

} // namespace

SaveFailureNotice::SaveFailureNotice() {
    SaveJournal* journal = SaveJournal::Existing();
    if (!journal)
        return;
    // The signal is connected before the state is read, since saving may have begun to fail before
    // this object existed.
    journal->OnStartedFailing.Connect(*this, [this] { _Showing.StartIfIdle(ShowWhenPossible()); });
    if (journal->IsFailing())
        _Showing.StartIfIdle(ShowWhenPossible());
}

Routine SaveFailureNotice::ShowWhenPossible() {
    co_await WaitUntil(CanShow);
    UIMessageHelper::ShowSavingFailed();
}

} // namespace spades
