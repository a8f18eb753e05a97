/*
 * Puts an animated hand at a point and leaves it there until Hide. Placing it takes a routine of
 * two steps, a frame apart, and a new Show replaces one that is still under way.
 */
#include "ui/onboarding/ui_pointing_hand.h"

#include "ui/model/layers.h"

namespace spades {
namespace {

// By direction.
constexpr std::string_view kClips[] = {"Ani_PointingHandNormal", "Ani_PointingHandDiagonalLeft",
                                       "Ani_PointingHandDiagonalRight"};

} // namespace

void UIPointingHand::Initialize() {
    Self().SetSortingOrder(Layers::PointingHand);
    _Root.Hide();
}

void UIPointingHand::Show(Vec2 position, Vec2 offset, EPointHandDirection direction) {
    _ShowHandle.Replace(DoShow(position + offset, direction));
}

void UIPointingHand::Hide() {
    // Stopped first, or a pending DoShow could still move the hand after it was hidden.
    _ShowHandle.Stop();
    _Root.Stop();
    _Root.Hide();
    _IsPlaying = false;
}

Routine UIPointingHand::DoShow(Vec2 place, EPointHandDirection direction) {
    _Root.Show();
    // The direction is the index, so kClips must keep the order of EPointHandDirection.
    _Root.Play(kClips[static_cast<size_t>(direction)]);
    _IsPlaying = true;
    // It is not seen at its old place for the frame in between.
    _Root.SetAlpha(0);
    co_await NextFrame();
    _Root.SetPosition(place);
    _Root.SetAlpha(1);
}

} // namespace spades
