/*
 * Exchanges datagrams between two loopback sockets, polling for each arrival because Receive
 * returns empty when nothing waits.
 */
#include "platform/udp_socket.h"

#include "base/error.h"

#include <gmock/gmock.h>

#include <thread>

namespace spades {
namespace {

std::optional<Datagram> Await(UdpSocket& socket) {
    // Allows at least five seconds; after that the caller's value() throws instead of hanging.
    for (int attempt = 0; attempt < 5000; ++attempt) {
        if (std::optional<Datagram> datagram = socket.Receive())
            return datagram;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

TEST(UdpSocketTest, CarriesDatagramsBothWaysAndReportsAPortInUse) {
    UdpSocket server;
    UdpSocket client;
    // Port 0 lets the system pick a free port, so LocalPort is read after Bind.
    server.Bind({"127.0.0.1", 0});
    const UdpEndPoint address{"127.0.0.1", server.LocalPort()};
    EXPECT_THROW(client.Bind(address), Error);
    EXPECT_FALSE(server.Receive());

    client.Bind({"127.0.0.1", 0});
    const std::string large(60'000, '\0');
    client.Send(large, address);
    const Datagram received = Await(server).value();
    EXPECT_EQ(received.Bytes, large);
    server.Send("pong", received.Sender);
    EXPECT_EQ(Await(client).value().Bytes, "pong");
    // 120,000 bytes exceed the 65,507 that fit one IPv4 UDP datagram.
    EXPECT_THROW(client.Send(large + large, address), Error);
}

} // namespace
} // namespace spades
