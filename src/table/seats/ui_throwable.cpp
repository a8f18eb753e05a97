/*
 * Carries a pooled item from one avatar to another and plays its burst there, with a single
 * routine handle that tells IsAnimating when both are over.
 */
#include "table/seats/ui_throwable.h"

#include "engine/tweens.h"
#include "table/audio/audio_manager.h"

namespace spades {

void UIThrowable::Hit(const Node& source, const Node& target, const Throwable& data) {
    StopAll();
    _HitHandle.Replace(DoHit(source, target, data));
}

Routine UIThrowable::DoHit(Node source, Node target, Throwable data) {
    // A reused item comes back as its last throw left it, with the image hidden and the burst
    // shown, so both are reset.
    _MainObject.Show();
    _MainObject.SetRotation(0);
    _HitEffect.Hide();
    Self().SetParent(source, false);
    Self().SetLocalPosition({});
    Self().SetScale(1);
    co_await NextFrame();

    Self().SetParent(target);
    Play(LocalMove(Self(), {}, data.MovementDuration));
    Tween spin;
    if (data.Rotate)
        spin = Play(RotateBy(_MainObject, 360, data.MovementDuration).SetEase(Ease::Linear).SetLoops(-1));
    // The sound holds both the flight and the hit.
    PlaySound(_HitSoundEffectName);
    co_await Wait(data.MovementDuration);

    // The spin loops without end and has to be stopped here.
    spin.Kill();
    _MainObject.Hide();
    _HitEffect.Show();
    co_await NextFrame();
    const ClipPlayer animation = Self();
    co_await Wait(animation.Play(_HitAniClipName));
}

} // namespace spades
