/*
 * Checks the backend client by the paths, headers and bodies that reach a watched server inside
 * the test. A request for user data may first need a device registration, a session and a login,
 * and the recorded paths show which of these steps ran. Tokens are stored, so they outlast
 * Relaunch, and what a test expects depends on the steps taken before it. Server answers are
 * replaced per path with Say, and time is moved by hand to make tokens expire.
 */
#include "services/backend/offline_persistent_data.h"
#include "services/backend/service_persistent_data.h"
#include "support/telemetry.h"
#include "support/watched_backend.h"
#include "support/world_test.h"

namespace spades {
namespace {

using namespace testing;
using enum ServiceRequestResultType;

constexpr const char* kRegister = "/auth/registerdevice/";
constexpr const char* kSession = "/auth/startsession/";
constexpr const char* kLogin = "/users/getanon";
constexpr const char* kRefresh = "/users/refreshauth";
constexpr const char* kInfo = "/users/getinfo";

class BackendClient : public WorldTest {
protected:
    void Relaunch(const std::string& version = "1.0") {
        // The pointer is taken afresh after the restart, so that tests look at the server of the
        // new run.
        Restart();
        _Server = &WatchedBackend::Start(version);
    }

    // The paths that one request for the user's information leads to.
    std::vector<std::string> PathsOfAskingInfo() {
        EXPECT_EQ(Complete(Requests::GetUserInfo()).ResultType, Success);
        // Taking the paths also empties the record, so each call compares the steps of its own
        // request alone.
        return _Server->TakePaths();
    }

    WatchedBackend* _Server = &WatchedBackend::Start();
};

TEST_F(BackendClient, ObtainsOnlyTheTokensThatAreMissingOrExpired) {
    EXPECT_THAT(PathsOfAskingInfo(), ElementsAre(kRegister, kSession, kLogin, kInfo));
    Relaunch();
    EXPECT_THAT(PathsOfAskingInfo(), ElementsAre(kInfo));

    // The session is granted for two hours and renewed half an hour early.
    Time().Skip(TimeSpan::FromMinutes(89));
    EXPECT_THAT(PathsOfAskingInfo(), ElementsAre(kInfo));
    // Two hours less half an hour makes 90 minutes: at 89 the session is still used, at 91 it is
    // renewed.
    Time().Skip(TimeSpan::FromMinutes(2));
    EXPECT_THAT(PathsOfAskingInfo(), ElementsAre(kSession, kInfo));
    // By now the login has expired as well. It is renewed through the refresh path, not by a new
    // login.
    Time().Skip(TimeSpan::FromDays(400));
    EXPECT_THAT(PathsOfAskingInfo(), ElementsAre(kSession, kRefresh, kInfo));

    // A new app version registers the device again but keeps the session and the login.
    Relaunch("1.1");
    EXPECT_THAT(PathsOfAskingInfo(), ElementsAre(kRegister, kInfo));

    auto stored = ServicePersistentData::Load("ServiceData");
    // An emptied installation key counts as missing and brings back the registration alone, while
    // another backend address, further down, makes the whole chain run again.
    stored.SetKey({"installation", ""});
    stored.Save();
    Relaunch("1.1");
    EXPECT_THAT(PathsOfAskingInfo(), ElementsAre(kRegister, kInfo));

    _Options.BackendUrl = "https://another.example";
    Relaunch("1.1");
    EXPECT_THAT(PathsOfAskingInfo(), ElementsAre(kRegister, kSession, kLogin, kInfo));
}

TEST_F(BackendClient, SendsEachRequestWithItsOwnHeaders) {
    const auto headersOf = [&](const ServiceRequest& request) {
        EXPECT_EQ(Complete(request).ResultType, Success) << request.Path;
        return _Server->Asked.back().Headers;
    };
    // The three requests need more and more: the first carries no token, the second one for the
    // session, the third also one for the user.
    EXPECT_THAT(headersOf(Requests::GetCountryService()),
                ElementsAre(Pair("Content-Type", "application/json"), Pair("X-APP-ID", "Spades"),
                            Pair("X-APP-VERSION", "1.0")));
    EXPECT_THAT(headersOf(Requests::VerifyNickname("Maya")),
                ElementsAre(Pair("ORIGIN", "https://link.example"), Key("X-AUTH-TOKEN")));
    EXPECT_THAT(headersOf(Requests::SvGetLeague()), AllOf(SizeIs(6), Contains(Key("X-USER-AUTH-TOKEN"))));

    // A header with a blank value is left out and reported as an exception, yet the request itself
    // still succeeds.
    ServiceRequest faulty = Requests::GetUserInfo();
    faulty.Headers.emplace()["Blank"] = " ";
    EXPECT_THAT(headersOf(faulty), Not(Contains(Key("Blank"))));
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("Missing Header Value in request for key [Blank]")));
}

TEST_F(BackendClient, TheEmbeddedServerAnswersTheWholeCatalogue) {
    for (const ServiceRequest& request :
         {Requests::SetPushToken("push"), Requests::ChangeIcon(10003), Requests::ChangeNickname("Maya"),
          Requests::ChangeUserInfo("pt", 10004), Requests::UpdateAdSettings(true, ""),
          Requests::LogAdRequests(R"({"requests":[]})"), Requests::GetOurGames("", " spades "),
          Requests::GetWeeklyBadge({"202609"}), Requests::SvGetLeagueLeaderboard(2026, 9)})
        EXPECT_EQ(Complete(request).ResultType, Success) << request.Path;

    // The answer after a relaunch shows that the changes were kept. The icon is 10004 because
    // ChangeUserInfo came after ChangeIcon with 10003.
    Relaunch();
    EXPECT_EQ(Complete(Requests::GetUserInfo()).ResponseBody,
              R"({"nickname":"Maya","country_code":"pt","icon":10004,"linked_facebook":false,"linked_google":false})");

    // Text that goes into the path is percent-encoded, so "/" becomes %2F and can't add a path
    // segment, while text in the body is escaped as JSON.
    const ServiceRequest hostile = Requests::GetOurGames("e\"n", "../x?y");
    EXPECT_EQ(hostile.Path, "/game/..%2Fx%3Fy/get/moregames");
    EXPECT_EQ(hostile.DataJson, R"({"l":"e\"n"})");
}

TEST_F(BackendClient, TakesRequestsInTurnAndBacksOffAfterAFailure) {
    _Server->Say("/get-country/", "", 500);
    std::vector<double> times;
    for (int i = 0; i < 2; ++i)
        Requests::GetCountryService().SendRequest([&](const ServiceRequest&) { times.push_back(Time().RealNow()); });
    // An error thrown by a caller's callback must not stop the queue: the request after this one
    // still completes.
    Requests::GetCountryService().SendRequest([](const ServiceRequest&) { throw Error("A caller's own fault"); });

    const ServiceRequest last = Complete(Requests::GetCountryService());
    // The second request ends about 2.25 seconds after the first, so the two don't run side by
    // side. The 500 surfaces as Invalid with code -1, and four paths for four requests mean that
    // none was sent twice.
    EXPECT_THAT(times, ElementsAre(DoubleNear(2.25, 0.05), DoubleNear(4.5, 0.1)));
    EXPECT_EQ(last.ResultType, Invalid);
    EXPECT_EQ(last.ResponseCode, -1);
    EXPECT_THAT(_Server->Paths, SizeIs(4));
}

TEST_F(BackendClient, ATokenStepThatGoesWrongEndsTheRequestOnceAndTellsNoSecret) {
    const struct {
        const char* Path;
        const char* Body;
    } cases[] = {
        {kRegister, R"({"InstallationID":"a","SecretKey":"hush)"},
        {kRegister, "{}"},
        {kSession, R"({"SessionID":"hush","ValidForSec":"long"})"},
        {kLogin, R"({"token":"hush","expires_in":"soon","refresh_token_expires_in":"60"})"},
        {kLogin, R"({"expires_in":"600","refresh_token_expires_in":"600"})"},
    };
    for (const auto& [path, body] : cases) {
        SCOPED_TRACE(body);
        // Only one step is broken per case. Steps that passed in earlier cases keep their tokens,
        // so the chain gets further as the cases go on.
        _Server->Overrides.clear();
        _Server->Say(path, body);
        std::vector<ServiceRequestResultType> results;
        Requests::GetUserInfo().SendRequest([&](const ServiceRequest& done) { results.push_back(done.ResultType); });
        Advance(5);
        // A single entry proves that the callback ran exactly once, and the last path shows that
        // no later step was tried.
        EXPECT_THAT(results, ElementsAre(Invalid));
        EXPECT_EQ(_Server->TakePaths().back(), path);
    }
    EXPECT_THAT(_Complaints, AllOf(Not(IsEmpty()), Each(Not(HasSubstr("hush")))));
    EXPECT_THAT(Telemetry::Exceptions(), Each(Not(HasSubstr("hush"))));

    _Server->Overrides.clear();
    // The registration was obtained in the session case and the session in the login cases, so
    // just the login is still missing.
    EXPECT_THAT(PathsOfAskingInfo(), ElementsAre(kLogin, kInfo));
}

TEST_F(BackendClient, BeforeItStartsRequestsAreDroppedAndThePushTokenIsKept) {
    Restart();
    // Waiting means that the request was never taken up, as no client is running yet.
    EXPECT_EQ(Complete(Requests::GetCountryService()).State, ServiceState::Waiting);
    GameServicesTracker::OnPushTokenChanged("old");
    GameServicesTracker::OnPushTokenChanged("new");
    // An empty token doesn't replace the stored one: the registration below carries "new".
    GameServicesTracker::OnPushTokenChanged("");

    // This request is patient: it tries the failing step twice.
    WatchedBackend& server = WatchedBackend::Start();
    server.Say(kRegister, "", 503);
    Advance(10);
    EXPECT_THAT(server.Paths, ElementsAre(kRegister, kRegister));
    EXPECT_EQ(
        server.Asked[0].Body,
        R"({"app_version":"1.0","app_platform":"0","device_udid":"device-1","app_id":"Spades","push_token":"new"})");
}

TEST_F(BackendClient, StoredRequestsAreResentUntilTheyNoLongerFail) {
    constexpr const char* kLog = "/game/spades/log/adrequests";
    const auto stored = [] { return OfflinePersistentData::Load("OfflineData"); };

    // A 202 counts as a failure for this request, which makes it a candidate for storing. It is
    // stored only once IsNew is set.
    _Server->Say(kLog, "", 202);
    ServiceRequest request = Requests::LogAdRequests("[1]");
    EXPECT_EQ(Complete(request).ResultType, Failed);
    EXPECT_FALSE(stored().HasRequests());
    request.Offline->IsNew = true;
    Complete(request);
    Advance(20);
    ASSERT_THAT(stored()._Requests, SizeIs(1));

    OfflinePersistentData file = stored();
    // Three entries that can't be resent go ahead of the good one: an unknown name, one part too
    // many, and an empty line. They must neither be sent nor block "[1]", and they are gone from
    // the file afterwards. The file is saved before Relaunch so that the new run finds them.
    file._Requests.insert(file._Requests.begin(), {"Unknown;[2]", file._Requests[0] + ";3", ""});
    file.Save();
    Relaunch();
    Advance(20);
    EXPECT_THAT(_Server->Asked, ElementsAre(Field(&HttpRequest::Body, "[1]")));
    EXPECT_FALSE(stored().HasRequests());
}

} // namespace
} // namespace spades
