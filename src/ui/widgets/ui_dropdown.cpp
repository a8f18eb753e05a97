/*
 * Uses _List as its state: an empty node means folded, so a second tap on the toggle and a choice
 * both clear it and destroy the list.
 */
#include "ui/widgets/ui_dropdown.h"

namespace spades {

UIDropdown::UIDropdown(std::vector<std::string> options) : _Options(std::move(options)) {
    _Toggle.Caption().SetText(_Options.empty() ? "" : _Options.front());
}

void UIDropdown::ToggleList() {
    if (_List)
        return std::exchange(_List, {}).Destroy();
    _List = Self().Spawn("list");
    _List.SetSortingOrder(Self().SortingOrder() + 1);
    for (int index = 0; index < std::ssize(_Options); ++index) {
        const Button option = Self().Spawn("option", _List);
        option.Set("selected", index == _Value);
        option.Caption().SetText(_Options[index]);
        option.OnClick(*this, [this, index] { Choose(index); });
    }
}

void UIDropdown::Choose(int index) {
    std::exchange(_List, {}).Destroy();
    _Toggle.Caption().SetText(_Options[index]);
    // Picking the current option only folds the list; otherwise listeners already read the new
    // index from Value.
    if (std::exchange(_Value, index) != index)
        OnValueChanged.Raise(index);
}

} // namespace spades
