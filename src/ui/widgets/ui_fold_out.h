#pragma once

#include "engine/component.h"

namespace spades {

// The behaviour of the kit's `FoldOut`: a tap on its header opens or folds it, and opening scrolls it into sight.
class UIFoldOut : public Component {
public:
    explicit UIFoldOut(const Node& scrollView);

    bool IsOpen() const { return Self().GetBool("open"); }
    void Fold() const { Self().Set("open", false); }

private:
    void Toggle();

    Node _ScrollView;
};

} // namespace spades
