#pragma once

#include "engine/component.h"

namespace spades {

// A sword that slashes one card of a trumped trick.
class SwordRenderer final : public Component {
public:
    static constexpr int CutCount = 3;

    bool IsFree() const { return !_FreeSword.IsRunning(); }
    // Plays the cut with that index, from 0, at a world position. A sword that is busy ignores it.
    void PlayAnim(int index, Vec2 position);

private:
    Routine FreeSword();

    ClipPlayer _Animation = Self();
    float _AnimTime = 0;
    RoutineSlot _FreeSword;
};

} // namespace spades
