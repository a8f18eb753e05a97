#pragma once

#include "ui/widgets/pausing_popup.h"

namespace spades {

// Tells a player who came through a campaign about the wheel, once ever, and opens it on request.
class UIAdjustPromoScreen final : public APausingPopup {
public:
    UIAdjustPromoScreen();

private:
    void Fill(const std::any& data) override;
    void OpenWheel();
};

} // namespace spades
