/*
 * Moves the nil badge of a seat: it pops in, rests, or is stamped as failed or made. Play resets
 * the parts to the plain badge and Steps builds on that. Both animated outcomes share Stamp, which
 * raises the container's sorting order while the badge is large. ResetObjects does not touch
 * whether the container is visible, so apart from the appearing animation that is up to the
 * caller.
 */
#include "table/seats/avatar_nil_animation.h"

#include "engine/tweens.h"
#include "table/audio/audio_manager.h"
#include "table/seats/seat_layers.h"

namespace spades {
namespace {

constexpr float kAppearing = 1.2f;
constexpr float kEnlarged = 3;
constexpr float kOvershoot = 3.5f;

// In seconds.
constexpr float kSnap = 0.05f;
constexpr float kPop = 0.1f;
constexpr float kHold = 0.15f;

template <EAvatarNilAnimation kKind>
struct Member : AAvatarNilAnimation {
    Member() : AAvatarNilAnimation(kKind) {}
};

class UIAvatarNilAppearAnimation : public Member<EAvatarNilAnimation::Show> {
    Tween Steps() override {
        // The only member that shows the container itself, from 0 up to 1.2 and then down to 1.
        Put(_NilContainer, true, 0);
        return Sequence().Append(Scale(_NilContainer, kAppearing, kSnap)).Append(Scale(_NilContainer, 1, kPop));
    }
};

class UIAvatarNilIdleAnimation : public Member<EAvatarNilAnimation::Idle> {
    Tween Steps() override { return Sequence(); }
};

class UIAvatarNilFailedAnimation : public Member<EAvatarNilAnimation::NilFail> {
    Tween Steps() override {
        PlaySound(Sfx::NILLost);
        return Stamp(_NilFail);
    }
};

class UIAvatarNilSuccessAnimation : public Member<EAvatarNilAnimation::NilSuccess> {
    Tween Steps() override { return Stamp(_NilSuccess); }
};

class UIAvatarNilFailInstantAnimation : public Member<EAvatarNilAnimation::NilFailInstant> {
    Tween Steps() override {
        // For an outcome that is already past: the mark is simply there, at the full size the
        // reset gave it, without stamping or sound.
        _NilFail.Show();
        return Sequence();
    }
};

} // namespace

SeatAnimations<AAvatarNilAnimation> AAvatarNilAnimation::AddAll(const Node& seat) {
    return SeatAnimations<AAvatarNilAnimation>::Of<UIAvatarNilAppearAnimation, UIAvatarNilIdleAnimation,
                                                   UIAvatarNilFailedAnimation, UIAvatarNilSuccessAnimation,
                                                   UIAvatarNilFailInstantAnimation>(seat);
}

void AAvatarNilAnimation::ResetObjects() {
    Put(_DS, true);
    Put(_NilImage, true);
    Put(_NilFail, false);
    // The marks rest at different sizes, so Stamp enlarges the failed one from 1 and the made one
    // from 0.
    Put(_NilSuccess, false, 0);
    _NilContainer.SetScale(1);
    // A stamp that is stopped partway never reaches its last callback, so the raised order has to
    // be cleared here as well.
    _NilContainer.ClearSortingOrder();
}

Tween AAvatarNilAnimation::Stamp(const Node& mark) {
    // Join runs the second tween alongside the first, so backing and medal keep the same size. The
    // mark is scaled apart from them.
    const auto badgeTo = [this](float scale) {
        return Sequence().Append(Scale(_DS, scale, kSnap)).Join(Scale(_NilImage, scale, kSnap));
    };
    // Enlarged, it reaches over the trick that decided it.
    _NilContainer.SetSortingOrder(SeatLayers::Message);
    // Takes 0.6 seconds in all: 0.1 to swell, 0.15 of hold, 0.1 for the mark, 0.15 of hold and 0.1
    // to settle.
    return Sequence()
        .Append(badgeTo(kOvershoot))
        .Append(badgeTo(kEnlarged))
        .AppendInterval(kHold)
        .AppendCallback([mark] { mark.Show(); })
        .Append(Scale(mark, kEnlarged, kPop))
        .AppendInterval(kHold)
        .Append(badgeTo(kOvershoot))
        .Append(badgeTo(1))
        .Join(Scale(mark, 1, kSnap))
        .AppendCallback([this] { _NilContainer.ClearSortingOrder(); });
}

} // namespace spades
