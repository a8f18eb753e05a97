/*
 * Checks that the time sent by a server is turned into UTC, that bad answers raise errors, and
 * that Unix times convert without overflow. The server is a real one on the loopback interface,
 * started anew for each question.
 */
#include "foundation/runtime/component_ext.h"
#include "foundation/time/epoch_converter.h"
#include "foundation/time/time_keeper.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace spades {
namespace {

class TimeKeeperTest : public WorldTest {
protected:
    DateTime AskServerThatAnswers(int status, const std::string& body) {
        // Another path gets a 404, so a request to the wrong address fails the test. The server is
        // declared first and so outlives the request.
        const LoopbackServer server([&](const std::string& request) {
            return LoopbackServer::Answer(request.starts_with("GET /utc-timestamp ") ? status : 404, body);
        });
        World::Get<Device>().EditSettings().Backend.Url = server.Url();
        Owner owner;
        const ResultRoutine date(owner, TimeKeeper::GetUTCTimeFromServer());
        Step();
        // Throws when the request or the parsing failed, which is what the error test relies on.
        return date.Value();
    }
};

TEST_F(TimeKeeperTest, KeepsTheServersTimeOfDay) {
    // An offset is taken off to reach UTC: 23:59:59 at -0130 is 01:29:59 on the next day, here
    // also the next month. Fractions of a second are dropped, and a date alone means midnight.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"utc_time":"2026-02-28T23:59:59Z"})", "2026-02-28T23:59:59Z"},
        {R"({"utc_time":"2026-02-28T23:59:59.5+01:00"})", "2026-02-28T22:59:59Z"},
        {R"({"utc_time":"2026-02-28T23:59:59-0130"})", "2026-03-01T01:29:59Z"},
        {R"({"utc_time":"2026-02-28T23:59:59+01"})", "2026-02-28T22:59:59Z"},
        {R"({"utc_time":"2026-02-28"})", "2026-02-28T00:00:00Z"}};
    for (const auto& [body, time] : cases)
        EXPECT_EQ(AskServerThatAnswers(200, body).ToString(), time) << body;
}

TEST_F(TimeKeeperTest, AFailedOrMalformedAnswerIsAnError) {
    // The body is valid, so the status alone has to cause the error.
    EXPECT_THROW(AskServerThatAnswers(500, R"({"utc_time":"2026-02-28"})"), Error);
    for (const char* body :
         {"{}", "<html>", R"({"utc_time":"2026-02"})", R"({"utc_time":"2026-x-01"})", R"({"utc_time":"2026-02-30"})"})
        EXPECT_THROW(AskServerThatAnswers(200, body), std::exception) << body;
}

TEST(EpochConverterTest, KeepsMillisecondsAndTruncatesToSeconds) {
    EXPECT_EQ(EpochConverter::FromUnixTime(86'400), DateTime(1970, 1, 2));
    EXPECT_EQ(EpochConverter::FromUnixTimeMS(500), DateTime::UnixEpoch().AddSeconds(0.5));
    EXPECT_EQ(EpochConverter::FromDateTime(DateTime::UnixEpoch().AddSeconds(1.9)), 1);
    // Too large a value stops at the last year a DateTime can hold.
    EXPECT_EQ(EpochConverter::FromUnixTime(INT64_MAX).Year(), 9999);
}

} // namespace
} // namespace spades
