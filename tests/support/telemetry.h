#pragma once

#include <string>
#include <vector>

// What the telemetry stand-ins have written to the current world's data folder, oldest first, over all its restarts.
namespace spades::Telemetry {

// "wire_name", or "wire_name id=BG07 count=2" with parameters.
std::vector<std::string> Events();
// "NAME=value".
std::vector<std::string> UserProperties();
// The messages of the crash reports.
std::vector<std::string> Exceptions();
// Their causes, or the empty text.
std::vector<std::string> ExceptionCauses();
// The tokens sent to the attribution service, which are the milestones' names in lower case.
std::vector<std::string> Milestones();

// Forgets all of it.
void Clear();

} // namespace spades::Telemetry
