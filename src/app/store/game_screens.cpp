#include "app/store/game_screens.h"

#include "app/model/screen_payloads.h"
#include "game/flow/game_store.h"
#include "ui/messages/ui_message_helper.h"
#include "ui/navigation/ui_manager.h"

namespace spades {

namespace {

// The picker is swept away when a screen beneath it closes, and the game cannot go on without it.
Routine AskUntilBidIsMade() {
    do {
        PushScreen(ScreenIDs::Bid, Layers::Bid);
        if (IsScreenClosed(ScreenIDs::Bid))
            co_return;
        co_await WaitUntilClosed(ScreenIDs::Bid);
    } while (GameStore::RunningGame() && GameStore::RunningGame()->IsToBid(HumanSeat));
}

} // namespace

void GameScreens::ShowBidding() {
    _Bidding.Replace(AskUntilBidIsMade());
}

void GameScreens::ShowRoundResults() {
    PushScreen(ScreenIDs::EndRound, Layers::RoundResults);
}

void GameScreens::ShowDisconnectNotice() {
    PushScreen(ScreenIDs::GameDisconnectScreen, Layers::Disconnect);
}

Routine GameScreens::ShowNilNotice(int seat) {
    PushScreen(ScreenIDs::Nil, Layers::TablePopup, NilScreenData{seat});
    co_await WaitUntilClosed(ScreenIDs::Nil);
}

Routine GameScreens::ShowWandInfo() {
    UIMessageHelper::ShowWandInfoMessage([] { PopScreen(ScreenIDs::MagicWandInfoScreen); }, Layers::WandInfo);
    co_await WaitUntilClosed(ScreenIDs::MagicWandInfoScreen);
}

void GameScreens::ResumeGame() {
    ResumeGameUnlessHeld();
}

bool IsScreenClosed(ScreenID id) {
    const UIManager* screens = UIManager::Existing();
    return !screens || (screens->IsIdle() && !screens->GetScreen(id));
}

Routine WaitUntilClosed(ScreenID id) {
    // A screen closes in a frame, from a tap or from the game, so a window asleep while the screen waits for the
    // player need not wake to ask.
    co_await PollUntil([id] { return IsScreenClosed(id); });
}

} // namespace spades
