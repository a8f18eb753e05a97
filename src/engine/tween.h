#pragma once

#include "engine/ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace spades {

namespace detail {
struct TweenState;
}

// A change over time, or a sequence of them. Making one only describes it; Owner::Play runs it, and it ends with
// that owner. Copies refer to the same tween. engine/tweens.h has the ones that move scene objects.
//
//     _Flight = Play(Sequence().Append(Move(card, slot, 0.3f)).Join(Rotate(card, 0, 0.3f)).OnComplete(...));
class Tween {
public:
    // Takes the eased progress, from 0 to 1.
    using Apply = std::function<void(float)>;

    Tween() = default;
    // `begin` runs when the tween's turn comes, so that it starts from the values of that moment.
    Tween(float seconds, std::function<Apply()> begin);

    // The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // Negative for ever. Only for a tween that is played by itself, not for a sequence or a part of one.
    Tween SetLoops(int loops) const;
    Tween OnComplete(std::function<void()> callback) const;

    // After everything so far; together with the last one appended; at the given time.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    float Duration() const;
    bool IsPlaying() const;
    // Leaves everything where it is and calls nothing more.
    void Kill() const;

private:
    friend class TweenPlayer;

    std::shared_ptr<detail::TweenState> _State;
};

Tween Sequence();
Tween Animate(float from, float to, float seconds, std::function<void(float)> show);
// A number counter.
Tween Count(int from, int to, float seconds, std::function<void(int)> show);

// The world's list of playing tweens.
class TweenPlayer {
public:
    void Play(const Tween& tween);
    void Step(float seconds);
    void Clear() { _Playing.clear(); }
    bool IsIdle() const { return _Playing.empty(); }

private:
    std::vector<std::shared_ptr<detail::TweenState>> _Playing;
};

} // namespace spades
