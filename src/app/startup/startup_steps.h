#pragma once

#include <optional>
#include <span>
#include <string>

namespace spades {

// One thing that start-up does, in one go.
struct StartupStep {
    // Where it takes the splash screen's bar, from 0 to 1.
    std::optional<float> Progress;
    // What is reported when it throws.
    std::string Failure;
    void (*Run)() = nullptr;
    bool AlwaysProgresses = false;
};

// Every step in its order, in the three stages between which start-up waits.
namespace StartupSteps {

// Ends by starting the push service, whose check must be over before the next stage.
std::span<const StartupStep> Foundations();
// Ends by asking for remote configuration, which the managers would like to have.
std::span<const StartupStep> Records();
std::span<const StartupStep> Managers();

} // namespace StartupSteps

} // namespace spades
