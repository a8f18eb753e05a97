#pragma once

#include "ui/model/screen_ids.h"
#include "ui/model/ui_message_data.h"

// The standard dialogs. Those that pause the game are in ui/dialogs/pausing_messages.h.
namespace spades::UIMessageHelper {

using Action = std::function<void()>;

// Notices, which close themselves.
void ShowNoInternetConnectionToViewAd(int layer);
void ShowAdUnavailable(int layer);
void ShowNoInternetConnectionToPlayOnline();
void ShowWeeklyBossUnderLevel(int lvl, int layer);
void ShowUnavailableChallengeInternet(bool hasInternet, int layer);
void ShowInvalidWordsNicknameMessage(int layer);
void ShowUserNameTooLongMessage(int layer);
void ShowUserNameUnavailableMessage(int layer);

// Questions, whose callbacks must pop the dialog. The forfeit ones call `onClose` after either answer.
void ShowForfeitMessage(Action onAccept, Action onClose, int layer);
void ShowForfeitMessageOnline(Action onAccept, Action onClose, int layer);
void ShowWandInfoMessage(Action onClose, int layer);
void ShowBuyThemeConfirmation(int cost, Action onAccept, Action onClose, int layer);
void ShowNotEnoughCoins(Action onAccept, Action onClose, int layer);

// Closes itself. A player who cannot pay is offered diamonds instead.
void ShowAvatarBuyMessage(const std::string& avatarID, int layer);

// What the dialogs are made of: a message, the same with a number in it, and a way to show one that closes itself.
UIMessageData Message(Text title, Text message);
UIMessageData Message(Text title, Text message, int number);
void ShowNotice(UIMessageData data, int layer, Action afterClosing = {}, ScreenID id = ScreenIDs::GenericMessage);

} // namespace spades::UIMessageHelper
