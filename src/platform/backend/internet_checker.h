#pragma once

#include "base/enum.h"

namespace spades {

// Error is a server that refuses, and Mismatch something else answering in its place, such as a hotel's login page.
SPADES_ENUM(InternetStatus, Offline, PendingVerification, Error, Mismatch, NetVerified);

// Knows whether the game is online. It asks nobody but the configured back-end, again and again for as long as the
// world lives; the embedded back-end counts as verified unless the settings make it offline.
namespace InternetChecker {

// Begins checking. The two questions below do that too, should they come first.
void Start();

InternetStatus Status();
bool IsVerified();

} // namespace InternetChecker

} // namespace spades
