#pragma once

#include "base/date_time.h"
#include "engine/routine.h"

// The adverts that the player did not ask for, each behind its gate in the record store.
namespace spades::AdBreaks {

// Shows an interstitial if one is due and loaded, with the music muted, and ends when it is gone. False when there
// was none; it has then not waited at all.
Task<bool> ShowInterstitialIfDue();

// Asks for the banner every few seconds while the player is due one. Runs until it is stopped.
Routine KeepBannerUp();

// The app-open advert after a long enough time in the background.
Routine ShowReturnAdIfDue(TimeSpan away);

} // namespace spades::AdBreaks
