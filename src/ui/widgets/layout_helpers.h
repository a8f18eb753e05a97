#pragma once

#include "engine/pager.h"

namespace spades {

// Marks a pager's selected page. Each object stands for one page and has two children: its plain look, and its look
// while that page is selected.
class ScrollSnap : public Component {
public:
    ScrollSnap(Pager& scroller, std::vector<Node> objects);

private:
    void OnValueChangedScroll(int selected) const;

    std::vector<Node> _Objects;
};

// Gives an object the place, size, angle and scale of one of three presets, by the shape of the screen. The presets
// are siblings of the object.
class UIRatioAdjustment : public Component {
public:
    // The target is by default the component's own object.
    UIRatioAdjustment(Node for4x3, Node for16x9, Node for18x9, const Node& target = {});

    void ForceUpdate() const;

private:
    Node _Presets[3];
    Node _Target;
};

// Unfolds its object by one button's height for each of its children.
class Dropdown : public Component {
public:
    explicit Dropdown(float sizePerButton = 100) : _SizePerButton(sizePerButton) {}

    void OpenDropDown() const;
    void CloseDropDown() const { SetHeight(_InitialHeight); }

private:
    void SetHeight(float height) const { Self().SetSize({Self().Size().x, height}); }

    float _SizePerButton;
    float _InitialHeight = Self().Size().y;
};

} // namespace spades
