#pragma once

#include "app/model/screen_payloads.h"
#include "ui/widgets/pausing_popup.h"

namespace spades {

// Shows a table that the player has been given, with their own cards on it, and offers to play on it now or to look
// at all the themes. Its payload is a UINewBackgroundScreenData.
class UINewBackgroundScreen final : public APausingPopup {
public:
    UINewBackgroundScreen();

private:
    void Fill(const std::any& data) override;
    void OpenThemes();
    void ApplyTheme();

    Image _ThemePlaceholder = Part("Table");
    Image _LeftCard = Part("LeftCard");
    Image _TopCard = Part("TopCard");
    Image _RightCard = Part("RightCard");
    Image _BottomCard = Part("BottomCard");
    UINewBackgroundScreenData _Data;
};

} // namespace spades
