/*
 * Builds the data for each message and pushes it on a screen. Message supplies title and text,
 * ShowNotice handles messages that only need closing, and Ask handles those with a yes and a
 * cancel. What happens next travels in the data's Result, so these functions return before the
 * player has answered. Ask does not close its screen: that is left to the actions it is given.
 */
#include "ui/messages/ui_message_helper.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "foundation/localization/localization.h"
#include "rewards/avatars/avatar_manager.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades::UIMessageHelper {
namespace {

constexpr int kLongestUserName = 32;

// Any response but Yes counts as a cancel, and an empty action is passed over. The handler copies
// both actions, because it runs after this call has returned.
void Ask(ScreenID id, UIMessageData data, Text yesKey, Action onYes, Action onCancel, int layer) {
    data.YesKey = yesKey;
    data.CancelKey = Text::CANCEL;
    data.Result = [=](EMessageResponse response) {
        if (const Action& action = response == EMessageResponse::Yes ? onYes : onCancel)
            action();
    };
    PushScreen(id, layer, std::move(data));
}

// Keeps the order and skips an empty action, so that a caller can leave either one out.
Action InTurn(Action first, Action second) {
    return [=] {
        for (const Action& action : {first, second})
            if (action)
                action();
    };
}

void PopMessage() {
    PopScreen(ScreenIDs::GenericMessage);
}

} // namespace

UIMessageData Message(Text title, Text message) {
    return {.TitleKeyEnum = title, .MessageKeyEnum = message};
}

// The number is already worked into the text here, so the message is marked as literal and carries
// no key.
UIMessageData Message(Text title, Text message, int number) {
    return {.TitleKeyEnum = title, .MessageLiteral = true, .Message = Localize(message, number)};
}

void ShowNotice(UIMessageData data, int layer, Action afterClosing, ScreenID id) {
    // The notice is popped before afterClosing runs, so whatever that opens comes up with the
    // notice gone. A Result that the caller had set is overwritten.
    data.Result = [close = InTurn([id] { PopScreen(id); }, std::move(afterClosing))](EMessageResponse) { close(); };
    PushScreen(id, layer, std::move(data));
}

void ShowNoInternetConnectionToViewAd(int layer) {
    ShowNotice(Message(Text::NO_NET_CONNECTION, Text::NO_NET_MSG_VIEW_AD), layer);
}

void ShowAdUnavailable(int layer) {
    ShowNotice(Message(Text::NO_AD, Text::TRY_LATER), layer);
}

void ShowNoInternetConnectionToPlayOnline() {
    ShowNotice(Message(Text::NO_NET_CONNECTION, Text::NO_NET_MSG_PLAY_ONLINE), Layers::Message);
}

void ShowWeeklyBossUnderLevel(int lvl, int layer) {
    ShowNotice(Message(Text::WEEK_CHALLENGE_UNAVAILABLE_TITLE, Text::WEEK_CHALLENGE_UNLOCK, lvl), layer);
}

void ShowUnavailableChallengeInternet(bool hasInternet, int layer) {
    const Text reason = hasInternet ? Text::WEEK_CHALLENGE_UNAVAILABLE_MSG : Text::WEEK_CHALLENGE_UNAVAILABLE_NET_MSG;
    ShowNotice(Message(Text::WEEK_CHALLENGE_UNAVAILABLE_TITLE, reason), layer);
}

void ShowInvalidWordsNicknameMessage(int layer) {
    ShowNotice(Message(Text::INVALID_USERNAME, Text::INVALID_USERNAME_MESSAGE), layer);
}

void ShowUserNameTooLongMessage(int layer) {
    ShowNotice(Message(Text::USERNAME_LONG, Text::USERNAME_LONG_MSG, kLongestUserName), layer);
}

void ShowUserNameUnavailableMessage(int layer) {
    ShowNotice(Message(Text::USERNAME_UNAVAILABLE, Text::USERNAME_UNAVAILABLE_MSG), layer);
}

void ShowForfeitMessage(Action onAccept, Action onClose, int layer) {
    // A yes runs onAccept and then onClose, and a cancel runs onClose alone, so the caller passes
    // the closing step just once.
    Ask(ScreenIDs::Forfeit, Message(Text::FORFEIT_GAME, Text::FORFEIT_MSG), Text::FORFEIT, InTurn(onAccept, onClose),
        onClose, layer);
}

void ShowForfeitMessageOnline(Action onAccept, Action onClose, int layer) {
    const int cost = Tamsel::GameEconomy()->coins_online_cost;
    Ask(ScreenIDs::Forfeit, Message(Text::FORFEIT_GAME, Text::FORFEIT_MSG_ONLINE, cost), Text::FORFEIT,
        InTurn(onAccept, onClose), onClose, layer);
}

void ShowWandInfoMessage(Action onClose, int layer) {
    UIMessageData data = Message(Text::MAGIC_WAND, Text::MAGIC_WAND_INFO);
    data.YesKey = Text::DONE;
    // Called without a test, so onClose must not be empty here.
    data.Result = [onClose](EMessageResponse) { onClose(); };
    PushScreen(ScreenIDs::MagicWandInfoScreen, layer, std::move(data));
}

void ShowBuyThemeConfirmation(int cost, Action onAccept, Action onClose, int layer) {
    // Here a yes runs onAccept alone. Unlike in the forfeit questions, onClose is not added, so
    // onAccept has to deal with the open message itself.
    Ask(ScreenIDs::BuyThemeMessage, Message(Text::BUY_THEME, Text::UNLOCK_THEME_MSG, cost), Text::BUY, onAccept,
        onClose, layer);
}

void ShowNotEnoughCoins(Action onAccept, Action onClose, int layer) {
    Ask(ScreenIDs::BuyThemeMessage, Message(Text::NOT_ENOUGH_COINS, Text::NOT_ENOUGH_COINS_MSG), Text::STORE, onAccept,
        onClose, layer);
}

void ShowAvatarBuyMessage(const std::string& avatarID, int layer) {
    const Avatar* avatar = AvatarManager::Instance().GetAvatar(avatarID);
    // Without an avatar for this ID there is no price to ask about, so nothing is shown.
    if (!avatar)
        return;
    // A balance equal to the cost goes on to the question. A smaller one opens the other screen
    // one layer higher: on 4 when the caller passes 3.
    if (Tamsel::Diamonds().Value() < avatar->Cost)
        return PushScreen(ScreenIDs::NoCoinsScreen, layer + 1);
    const auto buy = [avatarID] { Dispatcher::Dispatch(AvatarPurchasedEvent{avatarID}); };
    // A yes sends the purchase and then closes the message, while a cancel only closes it.
    Ask(ScreenIDs::GenericMessage, Message(Text::BUY_AVATAR, Text::BUY_AVATAR_MSG, avatar->Cost), Text::BUY,
        InTurn(buy, PopMessage), PopMessage, layer);
}

} // namespace spades::UIMessageHelper
