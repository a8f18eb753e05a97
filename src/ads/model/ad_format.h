/*
 * Names the ad formats and the states of each; FullScreenController uses the seven states that the
 * three full-screen lists share, so these must stay in all three.
 */
#pragma once

#include "base/enum.h"

namespace spades {

SPADES_ENUM(AdFormat, BANNER, INTERSTITIAL, REWARDED, APPOPEN);

SPADES_ENUM(BannerState, None, Requesting, RequestFailed, Showing);
SPADES_ENUM(InterstitialState, None, Requesting, RequestFailed, Ready, Showing, ShowFailed, Failed);
SPADES_ENUM(AppOpenAdState, None, Requesting, RequestFailed, Ready, Showing, ShowFailed, Failed);
SPADES_ENUM(RewardedState, None, Requesting, RequestFailed, Ready, Showing, ShowFailed, Rewarded, Canceled, Failed);

} // namespace spades
