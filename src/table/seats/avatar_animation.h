#pragma once

#include "base/enum.h"
#include "table/seats/seat_animation.h"

namespace spades {

SPADES_ENUM(EAvatarAnimation, OpenBalloon, CloseBalloon, Emoji, Bid, BidNil, Off, On);

// The family that moves a seat's speech balloon and what is in it. At rest, everything is hidden.
class AAvatarAnimation : public SeatAnimation<EAvatarAnimation> {
public:
    using SeatAnimation::SeatAnimation;

    static SeatAnimations<AAvatarAnimation> AddAll(const Node& seat);

protected:
    void ResetObjects() override;

    Node _BidBalloonRT = Part("Balloon");
    Node _EmojiText = Part("Balloon/Emoji");
    Node _BidTextContainer = Part("Balloon/BidText");
    Node _BidNilRT = Part("Balloon/BidNil");
};

} // namespace spades
