/*
 * Sends real requests to servers on the loopback interface and checks what the HTTP client
 * carries, follows, refuses and gives up on. Each request runs as a coroutine, and one Step of the
 * virtual world is enough to finish it, whether by an answer or by an error. Failures come back as
 * text in the response's Error. The servers record what reached them, which is how the tests prove
 * that something was not sent.
 */
#include "base/text.h"
#include "foundation/runtime/component_ext.h"
#include "platform/http.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace spades {
namespace {

using testing::HasSubstr;

class HttpTest : public WorldTest {
protected:
    HttpRequest RequestFor(const std::string& path) const {
        HttpRequest request;
        request.Url = _Server.Url() + path;
        return request;
    }

    // However long the network takes, the answer is there after one virtual frame.
    HttpResponse Exchange(const HttpRequest& request) {
        Owner owner;
        // The routine begins the exchange, and Step carries it to its end; Value may only be read
        // after that.
        const ResultRoutine exchange(owner, Http().Send(request));
        Step();
        EXPECT_FALSE(exchange.Handle().IsRunning());
        return exchange.Value();
    }

    // Declared before _Server, whose handler asks it for its address.
    LoopbackServer _Stranger{[](const std::string&) { return LoopbackServer::Answer(200, "stranger"); }};
    LoopbackServer _Server{[this](const std::string& request) {
        // Answers are chosen by the second word of the request line, as in "GET /hello HTTP/1.1";
        // a path not listed here makes at() throw. The /cut answer promises 50 bytes and delivers
        // 4, so the client sees the connection close too early.
        const std::map<std::string, std::string> answers{
            {"/hello", LoopbackServer::Answer(200, "hi", "X-Mood: fine\r\n")},
            {"/moved", LoopbackServer::Answer(302, "gone", "Location: /hello\r\n")},
            {"/away", LoopbackServer::Answer(302, "", "Location: " + _Stranger.Url() + "/\r\n")},
            {"/loop", LoopbackServer::Answer(302, "", "Location: /loop\r\n")},
            {"/broken", LoopbackServer::Answer(500, "sorry")},
            {"/large", LoopbackServer::Answer(200, std::string(5000, 'x'))},
            {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf"},
            {"/silent", ""}};
        return answers.at(Split(request, ' ').at(1));
    }};
};

TEST_F(HttpTest, CarriesHeadersAndBodiesBothWays) {
    HttpRequest request = RequestFor("/hello");
    request.Method = HttpMethod::POST;
    request.Headers = {{"X-Token", "abc"}, {"Content-Type", "application/json"}};
    // The ë takes two bytes in UTF-8, so a length counted in characters would cut off the end of
    // the body.
    request.Body = "{\"name\":\"Zoë\"}";
    HttpResponse response = Exchange(request);

    EXPECT_EQ(response.Error, "");
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Body + " " + response.Headers["X-Mood"], "hi fine");
    EXPECT_THAT(_Server.Requests(),
                testing::ElementsAre(AllOf(testing::StartsWith("POST /hello"), HasSubstr("X-Token: abc"),
                                           HasSubstr("application/json"), testing::EndsWith(request.Body))));
}

TEST_F(HttpTest, FollowsARedirectOnlyWhenAllowedAndTakesNoTokenElsewhere) {
    HttpRequest request = RequestFor("/moved");
    EXPECT_EQ(Exchange(request).Body, "hi");
    request.FollowRedirects = false;
    EXPECT_EQ(Exchange(request).Status, 302);

    // The other server differs only in its port, yet the redirect fails and no request arrives
    // there, so the token cannot have travelled along.
    request = RequestFor("/away");
    request.Headers = {{"X-Token", "abc"}};
    EXPECT_TRUE(Exchange(request).Failed());
    EXPECT_THAT(_Stranger.Requests(), testing::IsEmpty());
}

TEST_F(HttpTest, EveryKindOfBadAnswerIsAFailure) {
    const std::pair<const char*, const char*> cases[] = {{"/broken", "500"},
                                                         {"/large", "too large"},
                                                         {"/cut", "closed"},
                                                         {"/loop", "redirects"},
                                                         {"/silent", "timeout"}};
    for (const auto& [path, reason] : cases) {
        HttpRequest request = RequestFor(path);
        // Low enough to refuse the 5000 bytes of /large, while the other bodies fit.
        request.MaxResponseBytes = 1000;
        // Only this path is meant to run out of time; the others keep the default limit, so that a
        // slow machine does not turn their errors into timeouts.
        if (path == std::string_view("/silent"))
            request.TimeoutMs = 50;
        const HttpResponse response = Exchange(request);
        EXPECT_THAT(response.Error, HasSubstr(reason)) << path << " " << response.Status;
    }
}

TEST_F(HttpTest, UnsafeRequestsAreNotSent) {
    HttpRequest request = RequestFor("/hello");
    // Sent as it stands, this value would end its line and add a second header, X-Admin.
    request.Headers = {{"X-Name", "a\r\nX-Admin: 1"}};
    EXPECT_THAT(Exchange(request).Error, HasSubstr("line break"));
    // Without this the header would be refused again and the address would go unchecked.
    request.Headers.clear();
    request.Url = "file:///etc/passwd";
    EXPECT_THAT(Exchange(request).Error, HasSubstr("neither HTTPS"));
    EXPECT_THAT(_Server.Requests(), testing::IsEmpty());
}

// A window waiting for an answer sleeps until the answer comes, rather than running every frame to look for it.
TEST_F(HttpTest, ARequestOutNeedsNoFrameUntilItsAnswer) {
    for (const char* path : {"/hello", "/silent"}) {
        HttpRequest request = RequestFor(path);
        request.TimeoutMs = 50;
        Owner owner;
        const ResultRoutine exchange(owner, Http().Send(request));
        // Infinity means that no frame is due by the clock; the answer itself, or the time limit,
        // has to wake the world.
        EXPECT_TRUE(std::isinf(World::Current().SecondsUntilNeeded())) << path;
        Step();
        EXPECT_FALSE(exchange.Handle().IsRunning()) << path;
    }
}

TEST_F(HttpTest, AnAbandonedRequestHoldsUpNeitherTheFramesNorTheEnd) {
    HttpRequest request = RequestFor("/silent");
    // An hour, so if Step or Restart waited for the request, the test would visibly hang.
    request.TimeoutMs = 3'600'000;
    Owner owner;
    // Stops the routine while its request is still out; the second request below is left running,
    // so that Restart has to end it.
    ResultRoutine(owner, Http().Send(request)).Handle().Stop();
    Step();
    const ResultRoutine pending(owner, Http().Send(request));
    Restart();
    EXPECT_FALSE(pending.Handle().IsRunning());
}

} // namespace
} // namespace spades
