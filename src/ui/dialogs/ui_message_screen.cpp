/*
 * Fills the message popup from its data and hands the player's answer to whoever asked, at most
 * once each time it is opened or focused again.
 */
#include "ui/dialogs/ui_message_screen.h"

#include "foundation/localization/localization.h"

namespace spades {
namespace {

void ShowText(const Label& label, bool isLiteral, const std::string& literal, Text key) {
    // A literal wins over a key. With neither, the label is blanked so that no earlier text stays.
    if (isLiteral || key == Text::None)
        label.SetText(isLiteral ? literal : "");
    else
        SetLocalizedText(label, key);
}

} // namespace

void UIMessageScreen::OnPush(const std::any& data) {
    // Without message data there is nothing to ask, so the popup's own push is bypassed and the
    // screen finishes its push and closes at once.
    if (std::any_cast<UIMessageData>(&data))
        return AUIPopup::OnPush(data);
    AUIScreen::OnPush(data);
    PushFinished();
    OnClose();
}

void UIMessageScreen::Fill(const std::any& data) {
    _Data = std::any_cast<UIMessageData>(data);
    _Answered = false;
    if (_Data.HoldsGamePaused)
        PauseGame();
    ShowText(_Title, _Data.TitleLiteral, _Data.Title, _Data.TitleKeyEnum);
    ShowText(_Message, _Data.MessageLiteral, _Data.Message, _Data.MessageKeyEnum);
    SetLocalizedText(_AcceptBtn.Caption(), _Data.YesKey);
    _CancelBtn.SetActive(_Data.CancelKey != Text::None);
    if (_Data.CancelKey != Text::None)
        SetLocalizedText(_CancelBtn.Caption(), _Data.CancelKey);
}

void UIMessageScreen::Answer(EMessageResponse response) {
    // The asker's pop may have to wait its turn, and a second "yes" meanwhile would act twice.
    if (!std::exchange(_Answered, true) && _Data.Result)
        _Data.Result(response);
}

} // namespace spades
