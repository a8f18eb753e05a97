/*
 * The nil popup pauses the game in Fill and tries to resume it in OnPop. Its data names the seat
 * that the nil belongs to, which decides the message, whether Cancel is shown and what Continue
 * does. The plain nil screen below just reports its push and pop as finished, the pop after a
 * delay.
 */
#include "table/screens/ui_bid_nil_screen.h"

#include "app/records/tamsel.h"
#include "foundation/localization/localization.h"
#include "game/flow/game_store.h"
#include "table/audio/audio_manager.h"
#include "ui/model/navigation_events.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

constexpr double kBeforeJingle = 0.2;

Text MessageAbout(int seat) {
    if (seat == LeftSeat || seat == RightSeat)
        return Text::BID_NIL_MSG_OPPONENT;
    return seat == PartnerOf(HumanSeat) ? Text::BID_NIL_MSG_PARTNER : Text::BID_NIL_MSG;
}

} // namespace

UIBidNilScreen::UIBidNilScreen() {
    Bind("Continue", &UIBidNilScreen::Accept);
}

void UIBidNilScreen::Fill(const std::any& data) {
    // The pointer form of any_cast gives null for data of another type, and _ScreenData then keeps
    // the value it had.
    if (const auto* given = std::any_cast<NilScreenData>(&data))
        _ScreenData = *given;
    const int points = GameStore::RunningGame() ? GameStore::RunningGame()->NilPoints() : GameOptions().NilPoints;
    SetLocalizedText(Part("Message"), MessageAbout(_ScreenData.PlayerID), points, points);
    SetLocalizedTextLiteral(Part("NilPlus"), "= +{0}", Localize(Text::POINTS_VALUE, points));
    SetLocalizedTextLiteral(Part("NilMinus"), "= -{0}", Localize(Text::POINTS_VALUE, points));
    // Another seat's nil is not the player's to refuse.
    _Reject.SetActive(_ScreenData.PlayerID == HumanSeat);

    Tamsel::SetAndSave(Tamsel::WatchedNil());
    PauseGame();
    After(kBeforeJingle, [] { PlaySound(Sfx::BiddindNILPopup); });
}

void UIBidNilScreen::OnPop() {
    AUIPopup::OnPop();
    ResumeGameUnlessHeld();
}

void UIBidNilScreen::Accept() {
    // For another seat there is nothing to bid, so Continue just closes the popup.
    if (_ScreenData.PlayerID != HumanSeat)
        return OnClose();
    // The player's own nil is bid from here: the picker in use is popped, the tutorial's if there
    // is one, and a bid of 0 is announced for the human seat.
    PopScreen(UIManager::Instance().GetScreen(ScreenIDs::BidTutorial) ? ScreenIDs::BidTutorial : ScreenIDs::Bid);
    Dispatcher::Dispatch(BidAnnouncedEvent{HumanSeat, Bid(0)});
}

void UINilScreen::OnPush(const std::any& data) {
    AUIScreen::OnPush(data);
    PushFinished();
}

void UINilScreen::OnPop() {
    AUIScreen::OnPop();
    After(PopDelay, [this] { PopFinished(); });
}

} // namespace spades
