#pragma once

#include "rewards/avatars/model/avatar_database.h"
#include "table/pools/object_pool.h"

namespace spades {

// The picture of an avatar that has just been won, hopping to where the player's own is shown. It comes from the pool
// "Avatar", and goes back by itself when it has landed.
class UIAvatarPoolObject final : public PoolObject {
public:
    // Between two world positions. Without an avatar nothing is shown.
    void Animate(const Avatar* avatar, float scale, Vec2 start, Vec2 end, int layer, float jumpPower, int numJumps,
                 float seconds);
    // Ends a flight that is under way.
    void Clear();

private:
    Image _Placeholder = Part("Image");
    Tween _Sequence;
};

} // namespace spades
