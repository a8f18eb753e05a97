#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace spades {

// The behaviour of the kit's `TextDropdown`: it shows the chosen text, and a tap unfolds the list to choose from.
class UIDropdown : public Component {
public:
    // The first is chosen.
    explicit UIDropdown(std::vector<std::string> options);

    int Value() const { return _Value; }

    Signal<int> OnValueChanged;

private:
    void ToggleList();
    void Choose(int index);

    std::vector<std::string> _Options;
    Button _Toggle = Bind("Toggle", &UIDropdown::ToggleList);
    // Exists only while it is unfolded.
    Node _List;
    int _Value = 0;
};

} // namespace spades
