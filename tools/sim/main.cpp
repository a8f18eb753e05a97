/*
 * Runs the simulator from the command line: options fill a Plan, and Simulate starts the game on a
 * virtual clock and lets the automatic player act until enough games have ended or nothing has
 * moved for too long. The chronicle hears the game's events, and its figures decide both ends of
 * that loop. The report goes to standard output, progress and errors to standard error. A stalled
 * run exits with 1.
 */
#include "base/text.h"
#include "driver/auto_player.h"
#include "sim/chronicle.h"
#include "sim/monkey.h"

#include <iostream>

namespace spades {
namespace {

// In game seconds, not real ones.
constexpr double kLongestStall = 120;

struct Plan {
    int Games = 1;
    int Seed = 1;
    std::string Mode = "competitive";
    std::string TraceFile;
    bool WithMonkey = false;
    DateTime Now = WorldOptions().VirtualStart;

    EGameMode GameMode() const {
        return Mode == "relaxed"  ? EGameMode::Relaxed
               : Mode == "online" ? EGameMode::Multiplayer
                                  : EGameMode::Competitive;
    }
};

// The returned line keeps a reference to the plan, so the plan must outlive it.
CommandLine Describe(Plan& plan) {
    CommandLine line("spades-sim",
                     "Plays the real game without a window, on a virtual clock, by tapping its controls.");
    line.AddInteger("--games", "N", "how many games to finish; 0 only starts up and reports", plan.Games, 0, 1'000'000);
    line.AddInteger("--seed", "S", "the same seed plays the same run", plan.Seed, 0, std::numeric_limits<int>::max());
    line.AddChoice("--mode", {"relaxed", "competitive", "online"}, "which kind of game", plan.Mode);
    line.AddText("--trace", "FILE", "write one JSON line for each round", plan.TraceFile);
    line.AddFlag("--monkey", "also tap, drag, type, pause and restart at random", plan.WithMonkey);
    line.Add("--now", "ISO-TIME", "the date and time to start at", "a time such as 2026-03-04T12:00:00Z",
             [&plan](const std::string& value) {
                 const std::optional<DateTime> now = DateTime::ParseIso(value);
                 plan.Now = now.value_or(plan.Now);
                 return now.has_value();
             });
    return line;
}

// False when the game got stuck.
bool Simulate(const Plan& plan, Options options) {
    // Declared before the driver, whose start hook refers to it, so it is destroyed after the
    // driver.
    Chronicle chronicle(plan.TraceFile);
    options.DataDir = options.DataFolder();
    // Nothing is drawn, so no picture is painted ahead for frames to come.
    Driver app(options, {.Seed = plan.Seed, .VirtualStart = plan.Now, .PaintsAhead = false});
    // Set before Start, so the first world is heard as well as those after a restart.
    app.BeforeEachStart = [&] { chronicle.Attach(); };
    app.Start();
    chronicle.NoteFirstStart();

    AutoPlayer player(app, plan.GameMode());
    Monkey monkey(app, plan.Seed, [&](TimeSpan away) {
        // The old world's clock must be read before the restart replaces it.
        chronicle.Detach();
        app.Restart(away);
    });
    // With --games 0 the body never runs and the start-up alone is reported.
    for (int reported = 0; chronicle.Games() < plan.Games && chronicle.SecondsWithoutProgress() < kLongestStall;) {
        if (plan.WithMonkey)
            monkey.MaybeMisbehave();
        player.Act();
        app.TakeComplaints();
        // The exchange gives the count before this turn and stores the new one, so a line is
        // printed only when a game has ended.
        if (std::exchange(reported, chronicle.Games()) != chronicle.Games())
            std::cerr << Format("Game {0} of {1} ended after {2} s\n", reported, plan.Games,
                                std::lround(chronicle.GameSeconds()));
    }

    const bool finished = chronicle.Games() >= plan.Games;
    if (!finished)
        std::cerr << Format("No progress for {0} game seconds. Screens: {1}\n", kLongestStall, app.ScreenStack());
    std::cout << chronicle.Report() << std::endl;
    return finished;
}

} // namespace
} // namespace spades

int main(int argc, char** argv) {
    using namespace spades;

    Plan plan;
    Options options;
    if (const auto status = ReadOptions(Describe(plan), argc, argv, options))
        return *status;
    try {
        return Simulate(plan, options) ? 0 : 1;
    } catch (const UsageError& error) {
        std::cerr << error.what() << '\n';
        return UsageExitStatus;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
