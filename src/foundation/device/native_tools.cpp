#include "foundation/device/native_tools.h"

#include "base/text.h"
#include "engine/world.h"
#include "platform/device.h"

namespace spades {

std::string NativeTools::GetLanguageCode() {
    const std::string code = ToLowerAscii(World::Get<Device>().LanguageCode());
    if (code == "iw")
        return "he";
    return code == "in" ? "id" : code;
}

std::string NativeTools::GetCountryCode() {
    return ToLowerAscii(World::Get<Device>().CountryCode());
}

std::string NativeTools::GetUDIDCode() {
    return World::Get<Device>().DeviceId();
}

void NativeTools::OpenAppRater(const std::string& storePage) {
    World::Get<Device>().OpenUrl(storePage);
}

} // namespace spades
