/*
 * Takes a typed name through cleaning and two checks, then sends it out as an event and closes.
 * Done serves both the button and the submit key. An empty name closes the popup without an event,
 * and a refused one leaves it open under a message.
 */
#include "ui/menus/profile/ui_user_name_screen.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "services/analytics/analytics_manager.h"
#include "ui/messages/ui_message_helper.h"
#include "ui/navigation/ui_manager.h"

namespace spades {

UIUserNameScreen::UIUserNameScreen() {
    Bind("Done", &UIUserNameScreen::Done);
    _NickNameInput.OnSubmit(*this, [this] {
        // Unlike taps, keys still arrive while the screen closes or lies under a dialog.
        if (UIManager::Instance().GetTopScreen() == this)
            Done();
    });
}

void UIUserNameScreen::Fill(const std::any&) {
    // The current name goes into the hint and not into the field, so it is not taken for typed
    // text.
    _Placeholder.SetText(Tamsel::UserName().Value());
    _NickNameInput.Focus();
}

void UIUserNameScreen::Done() {
    const std::string name = CleanUserName(_NickNameInput.Text());
    if (name.empty())
        return OnClose();
    if (!IsAcceptable(name))
        return UIMessageHelper::ShowInvalidWordsNicknameMessage(Layer() + 1);
    _Placeholder.SetText(name);
    Dispatcher::Dispatch(ChangeUserNameEvent{name});
    AnalyticsManager::LogEvent(AnalyticsEvent::UserChangedName);
    OnClose();
}

bool UIUserNameScreen::IsAcceptable(const std::string& name) const {
    return IsWellFormedUserName(name) && _NameFilterDB.IsNameValid(name);
}

} // namespace spades
