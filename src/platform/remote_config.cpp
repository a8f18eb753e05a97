#include "platform/remote_config.h"

#include "engine/world.h"
#include "platform/device.h"
#include "platform/files.h"

#include <nlohmann/json.hpp>

namespace spades {
namespace {

// The file is one JSON object from key to value. The service holds texts, so a string stands for itself and any other
// value for its JSON.
RemoteValues ReadValues(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        throw Error("Cannot read " + path);
    RemoteValues values;
    json::ForEachMember(ParseJson(*text), [&](const std::string& key, const Json& value) {
        values[key] = json::IsString(value) ? json::String(value) : value.dump();
    });
    return values;
}

class LocalRemoteConfig final : public RemoteConfigService, private Owner {
public:
    void SetDefaults(RemoteValues defaults) override { _Defaults = std::move(defaults); }

    void FetchAndActivate(Completion onDone) override {
        const auto answer = [this, onDone = std::move(onDone)] { Answer(onDone); };
        // Posted work comes first in a frame, so without a delay start-up finds the answer there and does not wait.
        if (const int delayMs = World::Get<Device>().Settings().RemoteConfig.DelayMs; delayMs > 0)
            After(delayMs / 1000.0, answer);
        else
            World::Current().Post(Guard(answer));
    }

    RemoteValues AllValues() const override {
        RemoteValues values = _Active;
        values.insert(_Defaults.begin(), _Defaults.end());
        return values;
    }

private:
    void Answer(const Completion& onDone) {
        const Device& device = World::Get<Device>();
        try {
            if (device.Settings().RemoteConfig.Fails)
                throw Error("The service is unavailable");
            if (const std::string& path = device.Options().RemoteConfigFile; !path.empty())
                _Active = ReadValues(path);
        } catch (const std::exception& error) {
            return onDone(&error);
        }
        onDone(nullptr);
    }

    RemoteValues _Defaults;
    RemoteValues _Active;
};

} // namespace

RemoteConfigService& RemoteConfig() {
    RemoteConfigService* installed = World::Find<RemoteConfigService>();
    return installed ? *installed : World::Install<RemoteConfigService, LocalRemoteConfig>();
}

} // namespace spades
