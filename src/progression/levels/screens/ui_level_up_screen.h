#pragma once

#include "progression/levels/model/level_up_screen_data.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// Announces the player's new level, and what the next one takes.
class UILevelUpScreen final : public AUIPopup {
public:
    void OnClose() override;

private:
    void Fill(const std::any& data) override;

    Label _MedalTxt = Part("Number");
    Label _LevelTxt = Part("Level");
    Label _NextLevelTxt = Part("NextLevel");
    Button _ContinueBtn = Bind("Continue", &UILevelUpScreen::OnClose);

    LevelUpScreenData _LvlData;
    RoutineHandle _AutoCloseHandle;
};

} // namespace spades
