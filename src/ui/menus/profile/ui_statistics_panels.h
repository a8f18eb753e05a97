#pragma once

#include "engine/component.h"
#include "foundation/localization/localization_keys.h"

namespace spades {

class UIFoldOut;

// One line of statistics: what is counted, and the count.
class UIStatisticElement : public Component {
public:
    void SetStat(Text key, FontKeyEnum font, int value) const;

private:
    Label _Name = Part("Name");
    Label _Value = Part("Value");
};

// The fold-out statistics of the three modes and of the player's level, as the statistics screen and the profile show
// them. A line is named after the key of its caption.
class UIStatisticsPanels : public Component {
public:
    explicit UIStatisticsPanels(const Node& scrollView);

    void Show() const;
    void FoldAll() const;

private:
    std::vector<UIFoldOut*> _Panels;
};

} // namespace spades
