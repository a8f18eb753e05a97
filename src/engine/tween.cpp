/*
 * Describes changes over time as a tree of shared states and plays them. The builder methods write
 * into the state that copies of a Tween share, and TweenPlayer::Step advances the elapsed time of
 * each playing root. Seek then passes that time down through the parts, which keep no clock of
 * their own. A root leaves the player's list once its Playing flag is off, whether it finished,
 * was killed or threw.
 */
#include "engine/tween.h"

#include "base/log.h"
#include "base/vec2.h"

#include <optional>

namespace spades {

struct detail::TweenState {
    struct Part {
        float At;
        std::shared_ptr<TweenState> State;
    };

    float Seconds = 0;
    float Delay = 0;
    int Loops = 1;
    Ease Curve = Ease::OutQuad;
    std::function<Tween::Apply()> Begin;
    std::function<void()> Completed;
    std::vector<Part> Parts;
    float LastAppendedAt = 0;

    Tween::Apply Show;
    double Elapsed = 0;
    bool Playing = false;
    bool Finished = false;

    // Shows the moment `time` after the tween's start. Each part works from the sequence's time, so none is lost
    // between them. A callback may kill the whole, hence `root`.
    void Seek(double time, const TweenState& root) {
        constexpr double Tolerance = 1e-5;
        time -= Delay;
        if (Finished || time < -Tolerance)
            return;
        // Negative loops are never over. A part's own end is found in the same way as the root's.
        const bool over = Loops >= 0 && time >= static_cast<double>(Seconds) * Loops - Tolerance;
        // Begin is taken out as it is called, so the starting values are read once, even when the
        // tween loops.
        if (Begin)
            Show = std::exchange(Begin, nullptr)();
        // The fmod starts each loop anew: with Seconds 0.5, a time of 1.2 gives a progress of 0.4.
        // A length of 0 goes straight to 1 and avoids the division.
        if (Show)
            Show(over || Seconds <= 0 ? 1 : Evaluate(Curve, static_cast<float>(std::fmod(time, Seconds) / Seconds)));
        // At the end the parts get an extra second, so that rounding cannot leave the last of them
        // just short of its own end.
        for (size_t i = 0; i < Parts.size() && root.Playing; ++i)
            Parts[i].State->Seek((over ? time + 1 : time) - Parts[i].At, root);
        if (!over || !root.Playing)
            return;
        // Set before the callback, which thus finds the tween no longer playing.
        Finished = true;
        Playing = false;
        if (Completed)
            Completed();
    }
};

Tween::Tween(float seconds, std::function<Apply()> begin) : _State(std::make_shared<detail::TweenState>()) {
    _State->Seconds = std::max(seconds, 0.f);
    _State->Begin = std::move(begin);
}

Tween Tween::SetEase(Ease ease) const {
    _State->Curve = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    _State->Delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int loops) const {
    _State->Loops = loops;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    _State->Completed = std::move(callback);
    return *this;
}

// Starts at the present end. After an Append of 0.3 seconds and a Join of 0.5, the next one starts
// at 0.5.
Tween Tween::Append(const Tween& tween) const {
    _State->LastAppendedAt = _State->Seconds;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return Insert(_State->LastAppendedAt, tween);
}

// The part's duration is read now, so its delay, loops and own parts have to be set before it is
// added. LastAppendedAt stays, so a later Join still goes with the last one appended.
Tween Tween::Insert(float time, const Tween& tween) const {
    _State->Parts.push_back({time, tween._State});
    _State->Seconds = std::max(_State->Seconds, time + tween.Duration());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return Append(Tween(seconds, nullptr));
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return Append(Tween(0, nullptr).OnComplete(std::move(callback)));
}

float Tween::Duration() const {
    return _State ? _State->Delay + _State->Seconds * static_cast<float>(std::max(_State->Loops, 1)) : 0;
}

bool Tween::IsPlaying() const {
    return _State && _State->Playing;
}

// Works on the tween that was played. A part's own flag is not looked at, so killing a part does
// not stop it.
void Tween::Kill() const {
    if (_State)
        _State->Playing = false;
}

Tween Sequence() {
    return {0, nullptr};
}

Tween Animate(float from, float to, float seconds, std::function<void(float)> show) {
    return {seconds, [=] { return [=](float t) { show(Lerp(from, to, t)); }; }};
}

Tween Count(int from, int to, float seconds, std::function<void(int)> show) {
    // Most frames of a slow count would show the figure of the frame before, which its caller would format and write
    // again for nothing.
    return {seconds, [=] {
                return [=, shown = std::optional<int>()](float t) mutable {
                    // Worked out in double, since a float cannot hold every whole number above
                    // 16,777,216. From 0 to 10, a progress of 0.26 gives 2.6 and shows 3.
                    const auto value = static_cast<int>(std::llround(Lerp<double>(from, to, t)));
                    if (std::exchange(shown, value) != value)
                        show(value);
                };
            }};
}

void TweenPlayer::Play(const Tween& tween) {
    if (!std::exchange(tween._State->Playing, true))
        _Playing.push_back(tween._State);
}

void TweenPlayer::Step(float seconds) {
    // Tweens that a callback plays meanwhile are added behind `count` and take their first step in
    // the next call.
    for (size_t i = 0, count = _Playing.size(); i < count; ++i) {
        detail::TweenState& tween = *_Playing[i];
        if (tween.Playing && !TryOrLog([&] { tween.Seek(tween.Elapsed += seconds, tween); }))
            tween.Playing = false;
    }
    std::erase_if(_Playing, [](const auto& tween) { return !tween->Playing; });
}

} // namespace spades
