#pragma once

#include "ui/navigation/aui_screen.h"

namespace spades {

// The keypad in front of the developer tools. A wrong code stays typed until it is cleared.
class UIDeveloperGate : public AUIPopup {
public:
    UIDeveloperGate();

    void AddDigit(std::string_view digit);
    void Clear();
    void Confirm();

private:
    void Fill(const std::any&) override { Clear(); }

    Label _DisplayText = Part("Display");
    std::string _Code;
};

} // namespace spades
