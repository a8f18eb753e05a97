/*
 * Holds three independent layout components: one marks a pager's page, one copies the preset for
 * the screen's shape, and one stretches its object. The first two update once when built and again
 * on each signal.
 */
#include "ui/widgets/layout_helpers.h"

#include "engine/display.h"

namespace spades {

ScrollSnap::ScrollSnap(Pager& scroller, std::vector<Node> objects) : _Objects(std::move(objects)) {
    scroller.OnSelectionChanged.Connect(*this, [this](int selected) { OnValueChangedScroll(selected); });
    OnValueChangedScroll(scroller.Selected());
}

void ScrollSnap::OnValueChangedScroll(int selected) const {
    for (int page = 0; page < std::ssize(_Objects); ++page) {
        const std::vector<Node> looks = _Objects[page].Children();
        // A page's object with fewer than two children makes at() throw.
        looks.at(0).SetActive(page != selected);
        looks.at(1).SetActive(page == selected);
    }
}

UIRatioAdjustment::UIRatioAdjustment(Node for4x3, Node for16x9, Node for18x9, const Node& target)
    : _Presets{std::move(for4x3), std::move(for16x9), std::move(for18x9)}, _Target(target ? target : Self()) {
    ForceUpdate();
    Display::OnResized().Connect(*this, [this] { ForceUpdate(); });
}

void UIRatioAdjustment::ForceUpdate() const {
    // The shape serves as the index, so its values have to follow the order 4x3, 16x9, 18x9.
    const Node& preset = _Presets[static_cast<size_t>(Display::Shape())];
    _Target.SetSize(preset.Size());
    _Target.SetRotation(preset.Rotation());
    _Target.SetScale(preset.Scale());
    _Target.SetLocalPosition(preset.LocalPosition());
}

void Dropdown::OpenDropDown() const {
    // Built on the first height, so opening twice adds nothing more: three children at 100 add
    // 300.
    SetHeight(_InitialHeight + _SizePerButton * static_cast<float>(Self().Children().size()));
}

} // namespace spades
