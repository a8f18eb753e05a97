#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>

namespace spades {

// Remote keys and the texts of their values.
using RemoteValues = std::map<std::string, std::string>;

// The service through which the game is tuned after it has shipped.
class RemoteConfigService {
public:
    using Completion = std::function<void(const std::exception* failure)>;

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(RemoteValues defaults) = 0;
    // Completes in a later frame, on the main thread, with null for success.
    virtual void FetchAndActivate(Completion onDone) = 0;
    // The values last activated, and the default of each key that was not among them.
    virtual RemoteValues AllValues() const = 0;
};

// The world's service. Unless another was installed it is the stand-in, which serves the file of --remote-config and
// follows the settings group RemoteConfig.
RemoteConfigService& RemoteConfig();

} // namespace spades
