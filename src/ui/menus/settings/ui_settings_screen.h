#pragma once

#include "app/model/app_events.h"
#include "ui/menus/settings/ui_version_label.h"
#include "ui/model/ui_message_data.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// The nine settings and the links to the game's other pages, over a paused game. It changes nothing itself: it asks the
// app store to, and shows what the records then hold. A change of the rules is explained first.
class UISettingsScreen : public AUIPopup {
public:
    UISettingsScreen();

    void OnPush(const std::any& data) override;

private:
    void Fill(const std::any& data) override;
    void BindLinks();
    // A row whose arrow moves when it is tapped.
    void BindArrowLink(std::string_view row, std::function<void()> open);

    void RequestChange(ESetting setting, bool on);
    void ConfirmChange(ESetting setting, bool on, UIMessageData explanation);
    void Change(ESetting setting, bool on);
    void ShowMarks() const;

    UIVersionLabel& _Version = Part("Version").Add<UIVersionLabel>();
    Node _HowToEarnMoney = Part("HowToEarnMoney");
};

} // namespace spades
