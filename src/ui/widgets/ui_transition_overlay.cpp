/*
 * Runs the intro and the outro through one routine slot, so that a newer Show or Hide replaces
 * what is still under way.
 */
#include "ui/widgets/ui_transition_overlay.h"

namespace spades {

void UITransitionOverlay::Show(int layer) {
    if (_IsShowing)
        return;
    _IsShowing = true;
    _Root.SetSortingOrder(layer);
    _Root.Show();
    _AnimHandle.Replace(PlayClip("Ani_Intro"));
}

void UITransitionOverlay::Hide(float delay) {
    if (_IsShowing)
        _AnimHandle.Replace(DoHide(delay));
}

Routine UITransitionOverlay::DoHide(float delay) {
    co_await Wait(delay);
    // From here Show is accepted again, and by replacing this routine it keeps the outro's end
    // from hiding the root.
    _IsShowing = false;
    co_await PlayClip("Ani_Outro");
    _Root.Hide();
}

Routine UITransitionOverlay::PlayClip(const char* clip) {
    const float length = _Root.Play(clip);
    _IsPlayingAnimation = true;
    co_await Wait(length);
    _IsPlayingAnimation = false;
}

} // namespace spades
