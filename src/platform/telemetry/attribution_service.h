#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace spades {

// Which advertising brought the player. Either part is empty when it is not known.
struct Attribution {
    std::string Network;
    std::string Campaign;
};

struct AttributionConfig {
    std::string AppToken;
    bool Production = false;
    bool SuppressLog = false;
    bool NeedsCost = false;
    // Called on the main thread when the attribution is first learnt, and whenever it differs from the last one told.
    std::function<void(const Attribution&)> OnChanged;
};

// The outside service that attributes installs and takes milestones and ad revenue; what it is given before Start is
// dropped. Unless a world installs another one, it is the stand-in, which attributes the player to the campaign of the
// settings and writes what it receives to a file in the data folder.
class AttributionService {
public:
    static constexpr std::string_view EventsFile = "attribution.jsonl";

    static AttributionService& Current();
    virtual ~AttributionService() = default;

    virtual void Start(AttributionConfig config) = 0;
    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackAdRevenue(std::string_view source, double amount, std::string_view currency) = 0;
};

} // namespace spades
