/*
 * Builds web and mail addresses from the app settings and the device's data, and passes them to
 * the device to open. The two pages share OpenPage and the two mails share OpenMail, while the
 * store page goes through the native rater. No result comes back, so a caller cannot tell whether
 * anything opened.
 */
#include "ui/menus/settings/outside_links.h"

#include "app/records/tamsel.h"
#include "base/text.h"
#include "engine/world.h"
#include "foundation/device/native_tools.h"
#include "platform/device.h"
#include "platform/digests.h"

namespace spades::OutsideLinks {
namespace {

// With the language code "en", the privacy policy's path ends in "en/privacy-policy".
void OpenPage(std::string_view page) {
    Device& device = World::Get<Device>();
    device.OpenUrl(
        Format("{0}/game/spades/{1}/{2}", device.Settings().App.WebHost, Tamsel::LanguageCode().Value(), page));
}

// Escaped, so that typed text cannot add recipients or fields.
void OpenMail(std::string_view subject, std::string_view body) {
    Device& device = World::Get<Device>();
    device.OpenUrl(Format("mailto:{0}?subject={1}&body={2}", device.Settings().App.ContactAddress, EscapeUrl(subject),
                          EscapeUrl(body)));
}

} // namespace

void OpenPrivacyPolicy() {
    OpenPage("privacy-policy");
}

void OpenTermsOfUse() {
    OpenPage("terms-of-service");
}

void OpenStorePage() {
    NativeTools::OpenAppRater(World::Get<Device>().Settings().App.StorePage);
}

void WriteToSupport() {
    const SystemInfo& system = World::Get<Device>().System();
    OpenMail(Format("Spades - Platform:{0} - Version: {1}", system.PlatformName, Device::AppVersion()),
             Format("\n\n\n\nSystem Info: \r\n Device Model: {0}\n Device Name: {1}\n OS: {2}\n Memory Size: {3}\n"
                    " Graphics: {4}\n",
                    system.Model, system.DeviceName, system.OperatingSystem, system.MemoryMegabytes,
                    system.GraphicsDevice));
}

// An empty text would still open a mail, so the rating screen tests for that before it calls.
void SendFeedback(std::string_view text) {
    const std::string& platform = World::Get<Device>().System().PlatformName;
    OpenMail(Format("Feedback {0}  Platform: {1}  Version: {2}", Device::ProductName(), platform, Device::AppVersion()),
             text);
}

} // namespace spades::OutsideLinks
