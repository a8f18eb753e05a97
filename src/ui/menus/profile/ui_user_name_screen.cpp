#include "ui/menus/profile/ui_user_name_screen.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "platform/unicode.h"
#include "services/analytics/analytics_manager.h"
#include "ui/messages/ui_message_helper.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

constexpr int kShortestName = 3;
constexpr int kLongestName = 16;
// What ill-formed text has turned into by the time it is cleaned.
constexpr std::string_view kReplacementCharacter = "\uFFFD";

} // namespace

UIUserNameScreen::UIUserNameScreen() {
    Bind("Done", &UIUserNameScreen::Done);
    _NickNameInput.OnSubmit(*this, [this] {
        // Unlike taps, keys still arrive while the screen closes or lies under a dialog.
        if (UIManager::Instance().GetTopScreen() == this)
            Done();
    });
}

void UIUserNameScreen::Fill(const std::any&) {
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
    const int length = CountCharacters(name);
    return length >= kShortestName && length <= kLongestName && name.find(kReplacementCharacter) == std::string::npos &&
           _NameFilterDB.IsNameValid(name);
}

} // namespace spades
