#pragma once

#include "progression/leagues/user_names.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// Takes a new nickname. The back-end has the last word on a name that passes the checks here.
class UIUserNameScreen : public AUIPopup {
public:
    UIUserNameScreen();

    void Done();

private:
    void Fill(const std::any& data) override;
    bool IsAcceptable(const std::string& name) const;

    TextField _NickNameInput = Part("NickName");
    Label _Placeholder = Part("NickName/Hint");
    const UserNameFilterDB _NameFilterDB = UserNameFilterDB::Load();
};

} // namespace spades
