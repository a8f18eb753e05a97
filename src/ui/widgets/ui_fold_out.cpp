#include "ui/widgets/ui_fold_out.h"

#include "engine/tweens.h"

namespace spades {
namespace {

constexpr float kRevealSeconds = 0.2f;

} // namespace

UIFoldOut::UIFoldOut(const Node& scrollView) : _ScrollView(scrollView) {
    Bind("Header", &UIFoldOut::Toggle);
}

void UIFoldOut::Toggle() {
    StopAll();
    Self().Set("open", !IsOpen());
    if (!IsOpen())
        return;
    // As much of it as fits, without losing its header.
    const float top = Self().GetFloat("offset");
    const float wanted = std::min(top, top + Self().Size().y - _ScrollView.Size().y);
    if (wanted > _ScrollView.GetFloat("contentY"))
        Play(AnimateProperty(_ScrollView, "contentY", wanted, kRevealSeconds));
}

} // namespace spades
