/*
 * Moves a seat's speech balloon and its contents through tween sequences, with one small class per
 * kind. Play first calls ResetObjects, which hides everything, so Steps has to show again whatever
 * it needs, the balloon included. AddAll puts one of each on the seat, and Set on the family stops
 * the current one before it plays the next.
 */
#include "table/seats/avatar_animation.h"

#include "engine/tweens.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

constexpr Vec2 kStretched{1.2f, 1.3f};
constexpr float kSwollen = 1.2f;
constexpr float kEmojiAtRest = 0.8f;
constexpr float kEmojiSwollen = 1.3f;

// In seconds.
constexpr float kGrow = 0.14f;
constexpr float kPop = 0.1f;
constexpr float kBeat = 0.04f;
constexpr float kEmojiHold = 1;

// Fixes the kind as a template argument, so that a member class needs no constructor of its own.
template <EAvatarAnimation kKind>
struct Member : AAvatarAnimation {
    Member() : AAvatarAnimation(kKind) {}
};

class UIAvatarOpenAnimation : public Member<EAvatarAnimation::OpenBalloon> {
    Tween Steps() override {
        // ResetObjects leaves the balloon at scale 1, so it is put to 0 here to grow from nothing:
        // to 1.2 by 1.3 in 0.14 seconds, then to 1 in another 0.1.
        Put(_BidBalloonRT, true, 0);
        return Sequence().Append(Scale(_BidBalloonRT, kStretched, kGrow)).Append(Scale(_BidBalloonRT, 1, kPop));
    }
};

class UIAvatarCloseAnimation : public Member<EAvatarAnimation::CloseBalloon> {
    Tween Steps() override {
        // The reset has just hidden the balloon at full size, and it must be visible for the
        // shrinking to be seen. It is hidden again only in the last callback, which a Stop partway
        // prevents.
        _BidBalloonRT.Show();
        PlaySound(Sfx::BalloonClose);
        return Sequence()
            .Append(Scale(_BidBalloonRT, kStretched, kPop))
            .Append(Scale(_BidBalloonRT, 0, kGrow))
            .AppendCallback([this] { _BidBalloonRT.Hide(); });
    }
};

class UIAvatarEmojiAnimation : public Member<EAvatarAnimation::Emoji> {
    Tween Steps() override {
        // The balloon appears at full size without a movement of its own. Only the emoji swells,
        // from 0.8 to 1.3 and back to 1, and the closing interval keeps IsPlaying true for one
        // more second.
        _BidBalloonRT.Show();
        _EmojiText.Show();
        PlaySound(Sfx::BalloonOpen);
        return Sequence()
            .Append(Scale(_EmojiText, kEmojiSwollen, kPop))
            .Append(Scale(_EmojiText, 1, kBeat))
            .AppendInterval(kEmojiHold);
    }
};

class UIAvatarBidAnimation : public Member<EAvatarAnimation::Bid> {
    Tween Steps() override {
        _BidBalloonRT.Show();
        return Sequence()
            .AppendInterval(kBeat)
            .AppendCallback([this] {
                // In the callback, so that sound and text come a beat after the balloon and not
                // with it.
                PlaySound(Sfx::BalloonOpen);
                _BidTextContainer.Show();
            })
            .Append(Scale(_BidTextContainer, kSwollen, kPop))
            .Append(Scale(_BidTextContainer, 1, kBeat));
    }
};

class UIAvatarBidNilAnimation : public Member<EAvatarAnimation::BidNil> {
    Tween Steps() override {
        _BidBalloonRT.Show();
        _BidNilRT.Show();
        PlaySound(Sfx::BalloonOpen);
        return Sequence()
            .AppendInterval(kBeat)
            .Append(Scale(_BidNilRT, kSwollen, kPop))
            .Append(Scale(_BidBalloonRT, 1, kBeat));
    }
};

class UIAvatarOffAnimation : public Member<EAvatarAnimation::Off> {
    // The reset that Play does beforehand is the whole effect.
    Tween Steps() override { return Sequence(); }
};

class UIAvatarOnAnimation : public Member<EAvatarAnimation::On> {
    Tween Steps() override {
        Put(_BidBalloonRT, false, 0);
        return Sequence();
    }
};

} // namespace

SeatAnimations<AAvatarAnimation> AAvatarAnimation::AddAll(const Node& seat) {
    return SeatAnimations<AAvatarAnimation>::Of<UIAvatarOpenAnimation, UIAvatarCloseAnimation, UIAvatarEmojiAnimation,
                                                UIAvatarBidAnimation, UIAvatarBidNilAnimation, UIAvatarOffAnimation,
                                                UIAvatarOnAnimation>(seat);
}

void AAvatarAnimation::ResetObjects() {
    Put(_BidBalloonRT, false);
    Put(_EmojiText, false, kEmojiAtRest);
    Put(_BidTextContainer, false);
    // Scale 0 lets the nil mark grow from nothing, as its animation sets no starting size.
    Put(_BidNilRT, false, 0);
}

} // namespace spades
