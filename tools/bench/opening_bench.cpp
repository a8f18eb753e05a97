#include "bench/processor_time.h"
#include "driver/table_steps.h"
#include "ui/model/layers.h"
#include "ui/navigation/ui_manager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>
#include <span>
#include <tuple>

namespace spades {
namespace {

// A sheet's opening, with some frames to spare; and its closing, with the frame after it.
constexpr int kFramesOfAnOpening = 18;
constexpr int kFramesOfAClosing = 14;

// One frame's times, in milliseconds. The benchmark draws a frame by asking for a copy of the window's picture, which
// the game's own window never takes: it draws into the picture it shows. That copy is also timed on its own, as a copy
// asked for again at once, with nothing to draw anew, so that a frame can be given without it as well.
struct FrameTimes {
    double Processor = 0;
    double Real = 0;
    double CopyProcessor = 0;
    double CopyReal = 0;

    double UncopiedProcessor() const { return Processor - CopyProcessor; }
    double UncopiedReal() const { return Real - CopyReal; }
};

// One frame, computed and drawn in software at 540 by 960; with its copy timed on its own, if asked.
FrameTimes DrawnFrame(bool timingTheCopy = false) {
    FrameTimes times;
    std::clock_t start = std::clock();
    double wall = WallMilliseconds();
    World::Current().Step();
    Probe::ColorAt({});
    times.Processor = MillisecondsSince(start);
    times.Real = WallMilliseconds() - wall;
    if (timingTheCopy) {
        start = std::clock();
        wall = WallMilliseconds();
        Probe::ColorAt({});
        times.CopyProcessor = MillisecondsSince(start);
        times.CopyReal = WallMilliseconds() - wall;
    }
    return times;
}

// That many frames in a row; the first one's copy timed on its own, if asked.
std::vector<FrameTimes> DrawnFrames(int count, bool timingTheFirstCopy = false) {
    std::vector<FrameTimes> frames;
    for (int frame = 0; frame < count; ++frame)
        frames.push_back(DrawnFrame(timingTheFirstCopy && frame == 0));
    return frames;
}

// The worst and the sum of one of the times of some frames.
double Worst(std::span<const FrameTimes> frames, double FrameTimes::*time) {
    return std::ranges::max(frames, {}, time).*time;
}
double Total(std::span<const FrameTimes> frames, double FrameTimes::*time) {
    return std::accumulate(frames.begin(), frames.end(), 0.0,
                           [time](double sum, const FrameTimes& frame) { return sum + frame.*time; });
}

// The frame in which a new player's welcome screen is first drawn, and the frames of start-up before it. Pictures are
// painted on other threads too, so the frame is also given in real time and in the main thread's time.
void WelcomeScreen(benchmark::State& state) {
    Log::SetQuiet(true);
    for (auto _ : state) {
        Driver app;
        app.Launch();
        double before = 0;
        int frames = 0;
        for (;; ++frames) {
            const std::clock_t start = std::clock();
            const double wall = WallMilliseconds(), main = ThreadMilliseconds();
            World::Current().Step();
            const double computed = MillisecondsSince(start);
            Probe::ColorAt({});
            if (app.IsShown("UIWelcomeScreen")) {
                state.counters["first_frame_ms"] = MillisecondsSince(start);
                state.counters["first_drawing_ms"] = MillisecondsSince(start) - computed;
                state.counters["first_frame_real_ms"] = WallMilliseconds() - wall;
                state.counters["first_frame_main_ms"] = ThreadMilliseconds() - main;
                break;
            }
            before += MillisecondsSince(start);
        }
        state.counters["startup_ms"] = before;
        state.counters["startup_frames"] = frames;
    }
}
BENCHMARK(WelcomeScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

// How a sheet is asked for: before a frame's work, so that its opening begins in the frame in which it is made; or at
// the end of a frame's work, as a tap on a button asks for it, so that the frame in which it is made shows the table
// alone and the opening begins in the next.
enum class Asked { BeforeAFrame, WithinAFrame };

// Each frame of a sheet's opening over the table, from the frame in which it is made; asked for within a frame, that
// frame includes the making. The sheet is closed again afterwards, and the frames of its closing, from the one that
// begins it to a few after it is gone, go to `closing` if given. The first frame's copy is timed on its own, if asked.
std::vector<FrameTimes> OpeningFrames(Driver& app, ScreenID sheet, Asked asked = Asked::BeforeAFrame,
                                      std::vector<FrameTimes>* closing = nullptr, bool timingTheFirstCopy = false) {
    const Owner asker;
    if (asked == Asked::BeforeAFrame) {
        UIManager::Instance().QueuePush(sheet, {}, Layers::AboveMenu);
    } else {
        World::Current().OnSettled.Connect(asker, [&] {
            World::Current().OnSettled.Disconnect(asker);
            UIManager::Instance().QueuePush(sheet, {}, Layers::AboveMenu);
        });
    }
    const std::vector<FrameTimes> frames = DrawnFrames(kFramesOfAnOpening, timingTheFirstCopy);
    app.WaitForScreen(sheet);
    UIManager::Instance().QueuePopTo(sheet, true);
    if (closing)
        *closing = DrawnFrames(kFramesOfAClosing);
    app.WaitForScreen(ScreenIDs::Game);
    Probe::ColorAt({});
    return frames;
}

// Each frame of the main menu's opening over the table, the first time and again. The first frame makes the screen.
void SheetOpening(benchmark::State& state) {
    Log::SetQuiet(true);
    Driver app;
    TableSteps::StartAtFirstTurn(app);
    Probe::ColorAt({});
    state.counters["pictures_kb_at_first_card"] = static_cast<double>(Probe::PictureBytes()) / 1024;
    for (auto _ : state) {
        for (const std::string time : {"first", "second"}) {
            std::vector<FrameTimes> closing;
            const std::vector<FrameTimes> frames =
                OpeningFrames(app, ScreenIDs::Menu, Asked::BeforeAFrame, &closing, true);
            const auto rest = std::span(frames).subspan(1);
            state.counters[time + "_closing_worst_ms"] = Worst(closing, &FrameTimes::Processor);
            state.counters[time + "_frame_ms"] = frames.front().Processor;
            state.counters[time + "_rest_worst_ms"] = Worst(rest, &FrameTimes::Processor);
            state.counters[time + "_frame_real_ms"] = frames.front().Real;
            state.counters[time + "_frame_copy_ms"] = frames.front().CopyProcessor;
            state.counters[time + "_frame_uncopied_ms"] = frames.front().UncopiedProcessor();
            state.counters[time + "_frame_uncopied_real_ms"] = frames.front().UncopiedReal();
            state.counters[time + "_rest_worst_real_ms"] = Worst(rest, &FrameTimes::Real);
        }
        // As a tap opens it: the frame that makes it, the first that shows it and the worst of the rest.
        const std::vector<FrameTimes> frames = OpeningFrames(app, ScreenIDs::Menu, Asked::WithinAFrame);
        state.counters["tapped_made_ms"] = frames[0].Processor;
        state.counters["tapped_frame_ms"] = frames[1].Processor;
        state.counters["tapped_rest_worst_ms"] = Worst(std::span(frames).subspan(2), &FrameTimes::Processor);
    }
}
BENCHMARK(SheetOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

// The main menu and the store opened 16 times each, for figures steadier than one opening's on a busy machine: for each
// frame of the zoom, the mean over the openings; then the first of those, the worst of the rest and their mean. The
// menu is also opened 16 times as a tap opens it, where the zoom's frames follow the one that makes it.
void SheetOpenings(benchmark::State& state) {
    // 0.25 s at 60 frames a second.
    constexpr int FramesOfTheZoom = 15;
    constexpr int Openings = 16;
    Log::SetQuiet(true);
    Driver app;
    TableSteps::StartAtFirstTurn(app);
    Probe::ColorAt({});
    for (auto _ : state) {
        for (const auto& [name, sheet, asked] : {std::tuple{"menu", ScreenIDs::Menu, Asked::BeforeAFrame},
                                                 std::tuple{"store", ScreenIDs::Store, Asked::BeforeAFrame},
                                                 std::tuple{"menu_tapped", ScreenIDs::Menu, Asked::WithinAFrame}}) {
            const int skipped = asked == Asked::WithinAFrame ? 1 : 0;
            std::vector<double> means(FramesOfTheZoom + skipped);
            for (int opening = 0; opening < Openings; ++opening) {
                const std::vector<FrameTimes> frames = OpeningFrames(app, sheet, asked);
                for (std::size_t frame = 0; frame < means.size(); ++frame)
                    means[frame] += frames[frame].Processor / Openings;
            }
            const std::string prefix = name;
            if (skipped)
                state.counters[prefix + "_made_ms"] = means.front();
            const auto zoom = means.begin() + skipped;
            state.counters[prefix + "_frame_ms"] = *zoom;
            state.counters[prefix + "_rest_worst_ms"] = *std::ranges::max_element(zoom + 1, means.end());
            state.counters[prefix + "_rest_mean_ms"] =
                std::accumulate(zoom + 1, means.end(), 0.0) / (FramesOfTheZoom - 1);
        }
    }
}
BENCHMARK(SheetOpenings)->Iterations(1)->Unit(benchmark::kMillisecond);

// The table's answer when the game first asks for the player's card: the hand rises and the panels show the bids. Over
// its first second, drawn: the processor's time in all, and the worst and the mean of the frames in real time.
void HandsAnswer(benchmark::State& state) {
    constexpr int Frames = 60;
    Log::SetQuiet(true);
    Driver app;
    TableSteps::SitDown(app);
    TableSteps::TakeSuggestedBid(app);
    app.WaitUntil("the ask for the card", [] { return TableSteps::CurrentGame().IsToPlay(HumanSeat); });
    for (auto _ : state) {
        const std::vector<FrameTimes> frames = DrawnFrames(Frames);
        state.counters["processor_ms"] = Total(frames, &FrameTimes::Processor);
        state.counters["worst_real_ms"] = Worst(frames, &FrameTimes::Real);
        state.counters["mean_real_ms"] = Total(frames, &FrameTimes::Real) / Frames;
    }
}
BENCHMARK(HandsAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first second of the wheel's spin in its sheet, which stands open: the mean and the worst of those frames.
void WheelSpin(benchmark::State& state) {
    constexpr int Frames = 60;
    Log::SetQuiet(true);
    Driver app;
    TableSteps::StartAtFirstTurn(app);
    for (auto _ : state) {
        app.Open(ScreenIDs::FortuneWheel, Layers::FortuneWheel);
        app.Advance(1);
        // Drawn once before, as the window draws it while it opens: otherwise the spin's first frame would be the
        // first to draw anything, the table and the wheel included, and would paint all their pictures.
        Probe::ColorAt({});
        app.Tap("Spin");
        const std::vector<FrameTimes> frames = DrawnFrames(Frames);
        state.counters["mean_ms"] = Total(frames, &FrameTimes::Processor) / Frames;
        state.counters["worst_ms"] = Worst(frames, &FrameTimes::Processor);
    }
}
BENCHMARK(WheelSpin)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spades
