#pragma once

#include "rewards/themes/model/theme_category.h"
#include "ui/widgets/picker.h"

namespace spades {

// The themes of one category, cheapest first. A tap asks the app store for the theme, which applies it or offers it
// for diamonds. The four lists differ only in their templates.
class UIThemeScroller final : public APicker {
public:
    explicit UIThemeScroller(EThemeCategory category) : _Category(category) {}

private:
    std::vector<PickerEntry> ReadEntries() const override;
    void Select(const PickerEntry& entry) override;

    EThemeCategory _Category;
};

} // namespace spades
