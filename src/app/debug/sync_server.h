#pragma once

#include "app/debug/sync_message.h"
#include "engine/owner.h"
#include "platform/udp_socket.h"

namespace spades {

// A small UDP service for developers on the local network, at the addresses of the settings SyncServer. It announces
// the device every few seconds, and hands the actions it is sent to their handlers on the main thread.
//
//     out   Device:<IPv4 address>:<model>
//     in    X-Action:<name>:<Base64 of the payload>
class SyncServer : private Owner {
public:
    static constexpr float BroadcastInterval = 5;

    // A port that is taken is logged, and the server stays off.
    void Start();
    void Stop();

    bool IsRunning() const { return _ServerClient.has_value(); }
    // 0 while it is off.
    int Port() const { return IsRunning() ? _ServerClient->LocalPort() : 0; }

    // Throws when there is none.
    static std::string GetLocalIPAddress();

private:
    void RegisterHandlers();
    Routine Announce();
    Routine Listen();
    void OnRequest(std::string_view bytes);
    void HandleAction(const std::string& name, std::string_view encodedPayload);

    std::optional<UdpSocket> _ServerClient;
    std::map<std::string, std::unique_ptr<ISyncMessage>> _MsgHandlers;
};

// The world's one server, which is made when it is first switched on.
namespace Tamsel {

void ToggleSyncServer(bool on);
bool SyncServerActive();

} // namespace Tamsel

} // namespace spades
