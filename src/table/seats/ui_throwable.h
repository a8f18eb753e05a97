#pragma once

#include "game/model/throwable.h"
#include "table/pools/object_pool.h"

namespace spades {

// A thrown item: it flies from one avatar to another and bursts there. Its template names the clip and the sound.
class UIThrowable : public PoolObject {
public:
    void Hit(const Node& source, const Node& target, const Throwable& data);
    bool IsAnimating() const { return _HitHandle.IsRunning(); }

private:
    Routine DoHit(Node source, Node target, Throwable data);

    Node _MainObject = Part("Image");
    Node _HitEffect = Part("HitEffect");
    std::string _HitAniClipName = Self().GetString("hitClip");
    std::string _HitSoundEffectName = Self().GetString("hitSound");
    RoutineSlot _HitHandle;
};

} // namespace spades
