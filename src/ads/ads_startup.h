#pragma once

#include "engine/routine.h"

// The steps of start-up that concern advertising, in their order. The record store and analytics come before them.
namespace spades::AdsStartup {

// Each starts enabled, and follows the remote configuration from its next refresh on.
void StartAmazon();
void StartPubMatic();

// The ad manager with its request log and its analytics, all kept in the record store.
void StartAds();

// If the player is due an advert at launch, waits a limited time for one and then until it is closed.
Routine ShowColdStartAd();

} // namespace spades::AdsStartup
