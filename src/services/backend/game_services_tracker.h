#pragma once

#include "services/backend/requests.h"

// The game's one way to its back-end. Nothing is sent before start-up has initialised it.
namespace spades::GameServicesTracker {

// Only the first call of a run counts.
void Initialize(std::string locale, std::string deviceID, std::string appID, std::string appVersion,
                std::string origin);
bool IsInitialized();

// Queues the request; the callback gets it back once, complete. Before Initialize it is dropped and nothing is called.
// The callback may come many seconds later, so one that refers to an object is wrapped in that object's Guard.
void GetService(ServiceRequest request, ServiceCallback onComplete = {});

// Stores the token and tells the back-end. Before Initialize the last one is kept for then.
void OnPushTokenChanged(const std::string& pushToken);

void Stop();

} // namespace spades::GameServicesTracker
