#pragma once

#include "driver/driver.h"

namespace spades {

// One picture that spades-shots takes. Its function is given a driver on a new data folder, starts it, and brings the
// screen up with lifelike data. A picture of a screen is named after its template.
struct Shot {
    using Staging = void (*)(Driver&);

    Shot(std::string name, Staging stage) { All().emplace(std::move(name), stage); }

    static std::map<std::string, Staging>& All() {
        static std::map<std::string, Staging> shots;
        return shots;
    }
};

} // namespace spades
