#include "foundation/device/native_tools.h"

#include "base/text.h"
#include "engine/world.h"
#include "platform/device.h"

namespace spades {

std::string NativeTools::GetLanguageCode() {
    // The region stays: some languages have texts of their own for one region, as "pt-br" beside "pt".
    std::string code = ToLowerAscii(World::Get<Device>().LanguageTag());
    const std::string_view language = std::string_view(code).substr(0, code.find('-'));
    if (language == "iw")
        code.replace(0, language.size(), "he");
    else if (language == "in")
        code.replace(0, language.size(), "id");
    return code;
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
