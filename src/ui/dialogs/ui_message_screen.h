#pragma once

#include "ui/model/ui_message_data.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// Every standard question and notice, filled from a UIMessageData. Answering does not close it: the asker does.
class UIMessageScreen : public AUIPopup {
public:
    void OnPush(const std::any& data) override;
    // A question that the player comes back to, from a screen that opened above it, is open again.
    void OnFocus() override { _Answered = false; }

    void Accept() { Answer(EMessageResponse::Yes); }
    void Cancel() { Answer(EMessageResponse::Cancel); }

private:
    void Fill(const std::any& data) override;
    void Answer(EMessageResponse response);

    Label _Title = Part("Title");
    Label _Message = Part("Message");
    Button _AcceptBtn = Bind("Accept", &UIMessageScreen::Accept);
    Button _CancelBtn = Bind("Cancel", &UIMessageScreen::Cancel);
    UIMessageData _Data;
    bool _Answered = false;
};

} // namespace spades
