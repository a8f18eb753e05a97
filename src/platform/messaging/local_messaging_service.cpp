/*
 * Plays a push service from local data: the token comes from the device's id, messages and links
 * from a file in the data folder. Enabling registration starts one routine, which raises the token
 * first and then hands the inbox to the signals, messages before links.
 */
#include "platform/messaging/local_messaging_service.h"

#include "base/log.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/digests.h"
#include "platform/files.h"

namespace spades {
namespace {

struct Inbox {
    std::vector<PushMessage> Messages;
    std::vector<std::string> Links;
    SPADES_RECORD(Messages, Links)
};

} // namespace

MessagingService& Messaging() {
    MessagingService* installed = World::Find<MessagingService>();
    return installed ? *installed : World::Install<MessagingService, LocalMessagingService>();
}

Task<bool> LocalMessagingService::CheckDependencies() {
    co_await NextFrame();
    co_return !World::Get<Device>().Settings().Messaging.Unavailable;
}

void LocalMessagingService::EnableTokenRegistration() {
    // The exchange sets the flag and gives its old value, so a second call finds true and starts
    // no second routine.
    if (!std::exchange(_Registered, true))
        StartRoutine(Register());
}

Routine LocalMessagingService::RequestPermission() {
    co_await NextFrame();
}

Task<std::string> LocalMessagingService::GetToken() {
    co_await NextFrame();
    co_return "local-" + Md5Hex(World::Get<Device>().DeviceId());
}

Routine LocalMessagingService::Register() {
    const std::string token = co_await GetToken();
    OnToken.Raise(token);
    DeliverInbox();
}

void LocalMessagingService::DeliverInbox() {
    const std::string path = Files::InDataFolder(kInboxFileName);
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        return;
    const std::optional<Inbox> inbox = TryFromJson<Inbox>(*text);
    // The file goes before the result is checked and before any signal is raised, so an unreadable
    // inbox is not met again at the next start, and neither is one whose handler fails.
    Files::Delete(path);
    if (!inbox)
        return Log::Warning("[Messaging] The inbox file could not be read");
    for (const PushMessage& message : inbox->Messages)
        OnMessage.Raise(message);
    for (const std::string& link : inbox->Links)
        OnDynamicLink.Raise(link);
}

} // namespace spades
