/*
 * Flies one avatar picture from start to end with a sound at each end, then gives the object back
 * to its pool. Whoever takes one need not return it, since a missing avatar, the end of the flight
 * and an early Clear each release it.
 */
#include "rewards/avatars/widgets/ui_avatar_pool_object.h"

#include "engine/tweens.h"
#include "table/audio/audio_manager.h"

namespace spades {

void UIAvatarPoolObject::Animate(const Avatar* avatar, float scale, Vec2 start, Vec2 end, int layer, float jumpPower,
                                 int numJumps, float seconds) {
    // Leaves before any sound or movement, so a null avatar costs nothing but the trip through the
    // pool.
    if (!avatar)
        return Release();
    SetLayer(layer);
    Self().SetScale(scale);
    _Placeholder.SetSprite(avatar->Sprite());
    Self().SetPosition(start);
    _Sequence = Play(Sequence()
                         .AppendCallback([] { PlaySound(Sfx::Hint1); })
                         .Append(Jump(Self(), end, jumpPower, numJumps, seconds))
                         .OnComplete([this] {
                             PlaySound(Sfx::Hint3);
                             Release();
                         }));
}

void UIAvatarPoolObject::Clear() {
    // Once the flight has ended the object has already been released, and this keeps it from being
    // released twice.
    if (!_Sequence.IsPlaying())
        return;
    _Sequence.Kill();
    Release();
}

} // namespace spades
