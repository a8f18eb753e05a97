#pragma once

#include "ui/navigation/aui_screen.h"

namespace spades {

// The languages that the game speaks, each under its own name. A language's button is named after its code.
class UILanguageScreen : public AUIPopup {
public:
    UILanguageScreen();

    void ChangeLanguage(const std::string& iso);
};

} // namespace spades
