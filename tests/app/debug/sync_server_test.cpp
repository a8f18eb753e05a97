/*
 * Tests the sync server over real UDP on the loopback address, with the fixture's socket as the
 * other end. The server announces itself to that socket's port, and the socket sends datagrams to
 * the port the server listens on. Outcomes are read from two places: the complaints log, where an
 * echo of the datagram precedes its errors, and the Inbox, where the Note handler puts what it was
 * given.
 */
#include "app/debug/sync_server.h"

#include "base/encoding.h"
#include "platform/device.h"
#include "support/app_test.h"

namespace spades {
namespace {

using namespace testing;

constexpr const char* kLoopback = "127.0.0.1";

// A type of its own, so that the world can hold it and a handler can find it without knowing the
// test.
struct Inbox : std::vector<std::string> {};

struct Note : BaseSyncMessage<std::string> {
    void OnReceived(const std::string& data) override {
        // Gives the test a handler that fails on demand: "X-Action:Note:" carries an empty payload
        // and ends here.
        if (data.empty())
            throw Error("empty note");
        World::Get<Inbox>().push_back(data);
    }
};

// Can be registered, but fails as soon as the server tries to create it.
struct Unmakeable : Note {
    Unmakeable() { throw Error("cannot be made"); }
};

// The test is the developer's computer, on a real socket.
class SyncServerStory : public AppTest {
protected:
    void SetUp() override {
        Start();
        // Port 0 lets the system choose a free one, which is then passed on as the port to
        // announce to.
        _Peer.emplace().Bind({kLoopback, 0});
        Addresses().AnnouncePort = _Peer->LocalPort();
        World::Get<SyncMessageTypes>().Add<Note>("Note");
    }

    void TearDown() override {
        _Peer.reset();
        AppTest::TearDown();
    }

    static SyncServerSettings& Addresses() { return World::Get<Device>().EditSettings().SyncServer; }

    // The errors that follow the datagram's own line in the log.
    std::vector<std::string> Send(const std::string& datagram) {
        _Peer->Send(datagram, {kLoopback, World::Get<SyncServer>().Port()});
        std::vector<std::string> lines;
        // Waits until anything is logged, since a real socket gives no fixed moment of arrival.
        // The server must be on, or there is nothing to wait for.
        WaitUntil("the datagram", [&] { return !(lines = TakeComplaints()).empty(); });
        _Echo = lines.front();
        return {lines.begin() + 1, lines.end()};
    }

    std::vector<std::string> Announcements(double seconds) {
        Advance(seconds);
        std::vector<std::string> heard;
        // Empties the socket, so the next call hears just what arrives after this one.
        while (const std::optional<Datagram> datagram = _Peer->Receive())
            heard.push_back(datagram->Bytes);
        return heard;
    }

    std::optional<UdpSocket> _Peer;
    std::string _Echo;
};

TEST_F(SyncServerStory, AnnouncesEveryFiveSecondsWhileItRuns) {
    const std::string announcement = "Device:" + SyncServer::GetLocalIPAddress() + ":" + World::Get<Device>().Model();
    Tamsel::ToggleSyncServer(true);
    // Switching on twice must not double the announcements. Nine seconds hold two of them, one at
    // the start and one after five seconds.
    Tamsel::ToggleSyncServer(true);
    EXPECT_THAT(Announcements(9), ElementsAre(announcement, announcement));
    Tamsel::ToggleSyncServer(false);
    Tamsel::ToggleSyncServer(true);
    // One within four seconds, because switching on again announces at once and starts the
    // interval anew.
    EXPECT_THAT(Announcements(4), SizeIs(1));
    Tamsel::ToggleSyncServer(false);
    EXPECT_THAT(Announcements(11), IsEmpty());
}

TEST_F(SyncServerStory, HandsActionsToTheirHandlersAndOutlivesBadDatagrams) {
    World::Get<SyncMessageTypes>().Add<Unmakeable>("Broken");
    Tamsel::ToggleSyncServer(true);
    // Taken here, so that this complaint is not mistaken for the echo of the first datagram.
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("cannot be made")));

    // The prefix is matched in any case, so "x-action" gets as far as the search for a handler.
    // Text after the second colon is all payload, which is why "SGk=:SGk=" fails as Base64 and not
    // as a format.
    const std::pair<std::string, std::string> refused[] = {
        {"x-action:Foo:SGk=", "No message handler found for action: Foo"},
        {"X-Action:Broken:SGk=", "No message handler found for action: Broken"},
        {"X-Action:Note", "Invalid message format."},
        {"Y-Action:Note:SGk=", "Invalid message format."},
        {"", "Invalid message format."},
        {"X-Action:Note:SGk=:SGk=", "Error processing received message: The payload is not valid Base64."},
        {"X-Action:Note:", "Error processing received message: empty note"},
        {"\n\x1b" + std::string(65'000, '\xff'), "Invalid message format."},
    };
    for (const auto& [datagram, error] : refused) {
        EXPECT_THAT(Send(datagram), ElementsAre(error));
        // The echo stays on one line and is cut short: the last datagram has 65,002 bytes, yet
        // fewer than 4000 characters are logged.
        EXPECT_THAT(_Echo, AllOf(StartsWith("Received UDP message: "), Not(HasSubstr("\n")), SizeIs(Lt(4000u))));
    }

    // After all the refusals the server still delivers, and text beyond ASCII arrives intact.
    EXPECT_THAT(Send("X-ACTION:Note:" + ToBase64("Grüße: ♠")), IsEmpty());
    EXPECT_THAT(World::Get<Inbox>(), ElementsAre("Grüße: ♠"));
}

TEST_F(SyncServerStory, APortInUseIsLoggedAndLeavesItOff) {
    // The peer already holds this port, so the server cannot bind it.
    Addresses().Port = _Peer->LocalPort();
    Tamsel::ToggleSyncServer(true);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("Cannot listen on")));
    EXPECT_FALSE(Tamsel::SyncServerActive());
    EXPECT_THAT(Announcements(6), IsEmpty());

    // A failed start must not block a later one once the setting is changed.
    Addresses().Port = 0;
    Tamsel::ToggleSyncServer(true);
    EXPECT_TRUE(Tamsel::SyncServerActive());
}

} // namespace
} // namespace spades
