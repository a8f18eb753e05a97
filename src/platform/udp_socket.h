#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spades {

struct UdpEndPoint {
    // IPv4, in dotted form.
    std::string Address;
    int Port = 0;
};

struct Datagram {
    std::string Bytes;
    UdpEndPoint Sender;
};

// This machine's IPv4 addresses, those that other machines can reach first.
std::vector<std::string> LocalIPv4Addresses();

// A UDP socket that never blocks and has no thread: its owner collects datagrams from a routine, so they are handled
// on the main thread. It may send to a broadcast address. Destroying it closes it.
class UdpSocket {
public:
    UdpSocket();
    ~UdpSocket();

    // Port 0 takes any free port. Throws when the address is not this machine's or the port is in use.
    void Bind(const UdpEndPoint& local);
    int LocalPort() const;

    // Throws when the datagram cannot be sent.
    void Send(std::string_view bytes, const UdpEndPoint& destination);

    // The oldest datagram that has arrived, if any.
    std::optional<Datagram> Receive();

private:
    struct Native;
    std::unique_ptr<Native> _Native;
};

} // namespace spades
