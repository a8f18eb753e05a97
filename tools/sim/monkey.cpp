/*
 * Disturbs the game at random, through the driver it is given. Most calls do nothing; now and then
 * one runs a burst of acts with a pause after each. The choices all draw from one seeded
 * generator, so the order of the draws is part of what makes a seed repeatable.
 */
#include "sim/monkey.h"

#include "base/text.h"
#include "engine/display.h"

namespace spades {
namespace {

// Rare enough that games still end between the forfeits.
constexpr int kMomentsPerBurst = 60;
constexpr int kLongestBurst = 14;

constexpr const char* kWords[] = {"Ann",
                                  "<b>bold</b>",
                                  "🦊🦊🦊",
                                  "مرحبا",
                                  "\b\b\b",
                                  "\n",
                                  "  ",
                                  "&cc=x@y.example\n",
                                  "a name that is a good deal longer than any field expects"};
constexpr double kAbsences[] = {1, 30, 200, 4000, 90'000, 700'000};
// Repeats weight the draw: 0.6 comes up three times in nine, 0 twice.
constexpr double kPauses[] = {0, 0, 0.02, 0.1, 0.3, 0.6, 0.6, 0.6, 1.5};
constexpr std::pair<int, int> kWindows[] = {{540, 960}, {540, 1080}, {768, 1024}, {360, 640}, {1280, 720}};

} // namespace

void Monkey::MaybeMisbehave() {
    if (_Random.Next(kMomentsPerBurst) != 0)
        return;
    for (int acts = 1 + _Random.Next(kLongestBurst); acts > 0; --acts) {
        Misbehave();
        _App.Advance(AnyOf(kPauses));
    }
}

void Monkey::Misbehave() {
    // Out of 100: 64 single taps, 12 double taps, 5 stray points, 9 drags, 4 words, and 2 each of
    // resizing, suspending and restarting.
    const int roll = _Random.Next(100);
    if (roll < 76) {
        TapAnyControl(roll < 64 ? 1 : 2);
    } else if (roll < 81) {
        _App.TapAt(AnyPoint(1));
    } else if (roll < 90) {
        // Drawn in its own statement, as the order in which a call's arguments are evaluated is
        // not fixed.
        const Vec2 from = AnyPoint(1);
        _App.Drag(from, AnyPoint(1.4f));
    } else if (roll < 94) {
        Probe::Type(AnyOf(kWords));
    } else if (roll < 96) {
        const auto [width, height] = AnyOf(kWindows);
        Display::Resize(width, height);
    } else if (roll < 98) {
        Log::Info("[Monkey] Goes to the background");
        _App.Suspend(AnyAbsence());
    } else {
        Log::Info("[Monkey] Restarts");
        _Restart(AnyAbsence());
    }
}

void Monkey::TapAnyControl(int times) {
    const std::vector<Node> controls = Probe::Controls();
    if (controls.empty())
        return;
    const Node control = AnyOf(controls);
    // Found once, so a second tap lands on the same spot even if the first moved or closed the
    // control.
    const Vec2 point = Probe::TapPoint(control).value();
    Log::Info(Format("[Monkey] Taps {0} x{1} at {2} s", Probe::PathOf(control), times, Time().Now()));
    while (times-- > 0)
        _App.TapAt(point);
}

Vec2 Monkey::AnyPoint(float reach) {
    // Points lie around the centre: a reach of 1 covers the canvas, and 1.4 goes past each edge by
    // up to a fifth of the canvas size.
    const Vec2 size = Display::CanvasSize() * (reach / Display::CanvasUnitsPerWorldUnit());
    return {size.x * static_cast<float>(_Random.NextDouble() - 0.5),
            size.y * static_cast<float>(_Random.NextDouble() - 0.5)};
}

TimeSpan Monkey::AnyAbsence() {
    return TimeSpan::FromSeconds(AnyOf(kAbsences));
}

} // namespace spades
