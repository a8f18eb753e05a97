#pragma once

#include "base/enum.h"
#include "table/seats/seat_animation.h"

namespace spades {

SPADES_ENUM(EAvatarNilAnimation, Show, Idle, NilFail, NilSuccess, NilFailInstant);

// The family that moves the badge of a seat that has bid nil, and stamps it with the outcome.
class AAvatarNilAnimation : public SeatAnimation<EAvatarNilAnimation> {
public:
    using SeatAnimation::SeatAnimation;

    static SeatAnimations<AAvatarNilAnimation> AddAll(const Node& seat);

protected:
    // Every member shows the plain badge, so that is how it rests.
    void ResetObjects() override;
    // The badge swells, takes the mark and settles again.
    Tween Stamp(const Node& mark);

    Node _NilContainer = Part("NilBadge");
    Node _DS = Part("NilBadge/Backing");
    Node _NilImage = Part("NilBadge/Medal");
    Node _NilFail = Part("NilBadge/Failed");
    Node _NilSuccess = Part("NilBadge/Made");
};

} // namespace spades
