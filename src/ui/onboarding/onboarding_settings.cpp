/*
 * Loads the guided game's script from the game bundle and looks up a seat's move in two steps,
 * first the trick, then the seat.
 */
#include "ui/onboarding/onboarding_settings.h"

#include "foundation/assets/asset_bundle_manager.h"

namespace spades {

OnboardingSettings OnboardingSettings::Load() {
    return LoadData<OnboardingSettings>(DataConstants::GameBundle, "OnboardingSettings");
}

const OnboardingPlayerInfo* OnboardingSettings::GetPlayInfo(int playerID, int playNumber) const {
    const OnboardingPlay* play = GetTurnInfo(playNumber);
    return play ? play->Plays.Find(playerID) : nullptr;
}

} // namespace spades
