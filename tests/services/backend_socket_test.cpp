/*
 * Runs the backend client over real sockets against small servers on this machine, each with a
 * handler that turns the raw request into a raw answer. ConnectTo puts the server's address into
 * the options before it restarts the world and starts the client. The tests then look at the
 * requests the server received, the result the caller gets and the verdict of InternetChecker.
 */
#include "platform/backend/internet_checker.h"
#include "support/loopback_server.h"
#include "support/watched_backend.h"
#include "support/world_test.h"

namespace spades {
namespace {

using namespace testing;

// The client speaking real HTTP to a server on this machine.
class BackendOverSocket : public WorldTest {
protected:
    void ConnectTo(const std::string& url) {
        _Options.BackendUrl = url;
        Restart();
        WatchedBackend::StartClient();
    }
};

TEST_F(BackendOverSocket, TheTokenChainAndAReportPassTheEmbeddedServersChecks) {
    // Declared before the server, so that it is destroyed after the handler that refers to it. It
    // is filled only once ConnectTo has restarted the world, and no request may arrive before
    // that, since the handler dereferences it.
    std::optional<EmbeddedBackend> backend;
    const LoopbackServer server([&](const std::string& raw) {
        const HttpResponse response = backend->Answer(LoopbackServer::Parse(raw));
        return LoopbackServer::Answer(response.Status, response.Body);
    });
    ConnectTo(server.Url());
    backend.emplace();

    const ScoreResponseJSON answer = ReportWins(20);
    EXPECT_EQ(answer.rank, 1);
    EXPECT_TRUE(answer.promotePosition);
    // Registration, session and login run once, then each of the twenty reports is one request.
    EXPECT_THAT(server.Requests(), SizeIs(3 + 20));
    EXPECT_TRUE(InternetChecker::Status() == InternetStatus::PendingVerification);
    Advance(1);
    EXPECT_TRUE(InternetChecker::IsVerified());
}

// The expected values come from the openssl command:
//     printf 'iid=inst-42;sid=sess-7' | openssl dgst -sha1 -hmac s3cret -r | head -c 40 | base64
//     printf -- -4908 | openssl dgst -md5
TEST_F(BackendOverSocket, SignsAsOpensslDoes) {
    // One answer carries the fields of all three token steps, so the same text serves every
    // request.
    const LoopbackServer server([](const std::string&) {
        return LoopbackServer::Answer(200, R"({"InstallationID":"inst-42","SecretKey":"s3cret","SessionID":"sess-7",
            "ValidForSec":3600,"token":"user-9","expires_in":"600","refresh_token_expires_in":"600"})");
    });
    ConnectTo(server.Url());
    RemoteRoundData round{.seed = -25537, .game_mode = 1, .team1_points = -60, .team2_points = 52};
    EXPECT_TRUE(Complete(Requests::ReportScoreService(round)).Succeeded());

    // The order is registration, session, login, report, so index 1 is the session request and
    // index 3 the report.
    ASSERT_THAT(server.Requests(), SizeIs(4));
    EXPECT_EQ(LoopbackServer::Parse(server.Requests()[1]).Headers["X-AUTH-TOKEN"],
              "TV_V1 ODA0MjAyYWE0MDliNzIyMGNmMzNiMDNhY2ExMjA5NGM4MDAyMTNiMA==");
    HttpRequest report = LoopbackServer::Parse(server.Requests()[3]);
    EXPECT_EQ(report.Url, "/game/spades/log/score");
    EXPECT_EQ(report.Headers["X-AUTH-TOKEN"], "TV_V1 NGM4NWQwMTdmZjExZTY0ZDA4ZWQxZTgyYzFiMDAxYjk1YWQ1ODE3ZQ==");
    EXPECT_EQ(report.Headers["X-USER-AUTH-TOKEN"], "user-9");
    EXPECT_THAT(report.Body,
                EndsWith(R"("registerid":"0e64408812d7710e38229f49ec8c6ca9","platform":0,"is_debug":false})"));
}

TEST_F(BackendOverSocket, AFaultyServerEndsTheRequestInvalidAndIsNotTakenForTheInternet) {
    using enum InternetStatus;
    // The target of the redirect below. It must stay without requests, as a redirect isn't
    // followed.
    const LoopbackServer elsewhere([](const std::string&) { return LoopbackServer::Answer(200, "{}"); });
    const struct {
        const char* Fault;
        std::string Answer;
        // Offline stands for no usable answer, Mismatch for an answer with unexpected content,
        // Error for the status 500. The huge body has 9 << 20, or 9,437,184, bytes and counts as
        // no usable answer.
        InternetStatus Status;
    } cases[] = {
        {"closes early", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{", Offline},
        {"speaks no HTTP", "\x01\x02 hello\r\n\r\n", Offline},
        {"garbage", LoopbackServer::Answer(200, "<html>Welcome to the hotel</html>"), Mismatch},
        {"wrong types", LoopbackServer::Answer(200, R"({"InstallationID":7,"utc_time":[]})"), Mismatch},
        {"500", LoopbackServer::Answer(500, "{}"), Error},
        {"huge", LoopbackServer::Answer(200, std::string(9 << 20, ' ')), Offline},
        {"redirects", LoopbackServer::Answer(302, "", "Location: " + elsewhere.Url() + "/\r\n"), Mismatch},
    };
    const auto expectFailure = [&](InternetStatus status) {
        // The check is started anew for each server, so that the status read below isn't left over
        // from the one before.
        InternetChecker::Start();
        EXPECT_EQ(Complete(Requests::SvGetLeague()).ResultType, ServiceRequestResultType::Invalid);
        EXPECT_EQ(InternetChecker::Status(), status);
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.Fault);
        const LoopbackServer server([&](const std::string&) { return fault.Answer; });
        ConnectTo(server.Url());
        expectFailure(fault.Status);
    }
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());

    // The last of those servers is down by now.
    ConnectTo(_Options.BackendUrl);
    expectFailure(Offline);
}

TEST_F(BackendOverSocket, AServerThatHangsIsGivenUpAfterTheLeastTimeOut) {
    const LoopbackServer server([](const std::string&) { return std::string(); });
    ConnectTo(server.Url());
    ServiceRequest request = Requests::GetCountryService();
    // A small limit set by hand keeps the wait for the silent server short.
    request.Timeout = 1;
    EXPECT_EQ(Complete(request).ResultType, ServiceRequestResultType::Invalid);
}

} // namespace
} // namespace spades
