/*
 * A component takes its object from the construction in progress, so field initialisers of derived
 * classes can already call Part and Bind.
 */
#include "engine/component.h"

#include "engine/qt/scene_graph.h"

namespace spades {

Component::Component() : _Self(Objects().UnderConstruction()) {}

void Component::SetEnabled(bool enabled) {
    _Enabled = enabled;
    Objects().RefreshLiveness(*this);
}

Button Component::Bind(std::string_view path, std::function<void()> onClick) const {
    Button button = Part(path);
    button.OnClick(*this, std::move(onClick));
    return button;
}

} // namespace spades
