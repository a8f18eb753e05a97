/*
 * Runs the developers' UDP service as two routines: one announces the device, the other takes
 * datagrams each frame. A datagram goes from Listen to OnRequest, which splits it, and on to
 * HandleAction, which decodes the payload and calls the handler of that name. A socket in
 * _ServerClient is what counts as running, so Start binds it before the routines begin. Malformed
 * messages and handlers that throw standard exceptions are logged, and listening goes on.
 */
#include "app/debug/sync_server.h"

#include "base/encoding.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/unicode.h"

#include <algorithm>

namespace spades {
namespace {

constexpr std::string_view kActionHeader = "X-Action";
// A flood must not hold up the frame.
constexpr int kMostDatagramsPerFrame = 32;
constexpr size_t kMostLoggedCharacters = 1000;

const SyncServerSettings& Addresses() {
    return World::Get<Device>().Settings().SyncServer;
}

// Anyone on the network can write these bytes, so they may neither forge lines of the log nor fill it.
std::string ForLog(std::string_view bytes) {
    std::u32string characters = DecodeUtf8(bytes);
    // Counted in code points, so the cut cannot split a UTF-8 sequence: 1500 characters become the
    // first 1000 and an ellipsis, while exactly 1000 stay whole.
    if (characters.size() > kMostLoggedCharacters)
        characters.replace(kMostLoggedCharacters, std::u32string::npos, U"…");
    std::ranges::replace_if(characters, IsControl, U' ');
    return EncodeUtf8(characters);
}

} // namespace

void SyncServer::Start() {
    if (IsRunning())
        return;
    // The optional is already filled when Bind throws, so Stop must empty it again or IsRunning
    // would stay true.
    if (!TryOrLog([this] { _ServerClient.emplace().Bind({Addresses().BindAddress, Addresses().Port}); }))
        return Stop();
    RegisterHandlers();
    StartRoutine(Announce());
    StartRoutine(Listen());
    Log::Info(Format("[TAMSEL]Sync Done: {0}", _MsgHandlers.size()));
}

void SyncServer::Stop() {
    StopAll();
    _ServerClient.reset();
}

std::string SyncServer::GetLocalIPAddress() {
    const std::vector<std::string> addresses = LocalIPv4Addresses();
    if (addresses.empty())
        throw Error("No network adapters with an IPv4 address in the system!");
    return addresses.front();
}

void SyncServer::RegisterHandlers() {
    // Makes new handlers on each start, in place of those of the last run. A maker that throws is
    // logged and does not keep the others from being made.
    for (const auto& type : World::Get<SyncMessageTypes>().Makers)
        TryOrLog([&] { _MsgHandlers.insert_or_assign(type.first, type.second()); });
}

Routine SyncServer::Announce() {
    UdpSocket discoveryClient;
    for (;;) {
        // The address is looked up anew each round. A failure, such as having no IPv4 address, is
        // logged, and the next try comes after 5 seconds.
        TryOrLog([&] {
            discoveryClient.Send(Format("Device:{0}:{1}", GetLocalIPAddress(), World::Get<Device>().Model()),
                                 {Addresses().AnnounceAddress, Addresses().AnnouncePort});
        });
        co_await WaitRealTime(BroadcastInterval);
    }
}

Routine SyncServer::Listen() {
    for (;;) {
        co_await NextFrame();
        // A handler may stop the server.
        for (int taken = 0; taken < kMostDatagramsPerFrame && IsRunning(); ++taken) {
            const std::optional<Datagram> datagram = _ServerClient->Receive();
            if (!datagram)
                break;
            OnRequest(datagram->Bytes);
        }
    }
}

void SyncServer::OnRequest(std::string_view bytes) {
    Log::Error("Received UDP message: " + ForLog(bytes));
    // "X-Action:Ping:aGk=" has its colons at 8 and 13, which gives the name "Ping" and the payload
    // "aGk=", that is "hi". Only the header ignores case; the action name must match its handler's
    // key exactly.
    const size_t first = bytes.find(':');
    const size_t second = first == bytes.npos ? first : bytes.find(':', first + 1);
    if (second == bytes.npos || !EqualsIgnoreCase(bytes.substr(0, first), kActionHeader))
        return Log::Error("Invalid message format.");
    try {
        HandleAction(std::string(bytes.substr(first + 1, second - first - 1)), bytes.substr(second + 1));
    } catch (const std::exception& error) {
        Log::Error("Error processing received message: " + ForLog(error.what()));
    }
}

void SyncServer::HandleAction(const std::string& name, std::string_view encodedPayload) {
    const std::optional<std::string> decoded = FromBase64(Trim(encodedPayload));
    if (!decoded)
        throw Error("The payload is not valid Base64.");
    // Handlers get well-formed text, whatever was sent.
    const std::string payload = EncodeUtf8(DecodeUtf8(*decoded));
    Log::Info(Format("Action: {0}, Data: {1}", ForLog(name), ForLog(payload)));
    const auto handler = _MsgHandlers.find(name);
    if (handler == _MsgHandlers.end())
        return Log::Error("No message handler found for action: " + ForLog(name));
    handler->second->OnReceived(payload);
}

// Switching off uses Find, so that it does not make a server only to stop it.
void Tamsel::ToggleSyncServer(bool on) {
    if (on)
        World::Get<SyncServer>().Start();
    else if (SyncServer* server = World::Find<SyncServer>())
        server->Stop();
}

bool Tamsel::SyncServerActive() {
    const SyncServer* server = World::Find<SyncServer>();
    return server && server->IsRunning();
}

} // namespace spades
