#pragma once

#include "engine/routine.h"
#include "ui/onboarding/onboarding_settings.h"

namespace spades {

// After a moment, shows a scripted trick's message over the running game, until the turn passes or its time is up.
Routine ShowTutorialMessage(OnboardingPlay play);

} // namespace spades
