/*
 * Reads the current time from the device's clock or, on request, from the back-end. The two are
 * independent: the server's answer goes to the caller and does not correct UtcNow.
 */
#include "foundation/time/time_keeper.h"

#include "base/text.h"
#include "engine/world.h"
#include "platform/backend/backend_http.h"
#include "platform/backend/messages.h"
#include "platform/device.h"

namespace spades {
namespace {

// The whole timestamp: a date alone stands for its midnight.
DateTime TimeOf(std::string_view timestamp) {
    const std::optional<DateTime> time = DateTime::ParseIso(timestamp);
    if (!time)
        throw Error("The server's time holds no date");
    return *time;
}

} // namespace

DateTime TimeKeeper::UtcNow() {
    return Time().UtcNow();
}

int TimeKeeper::SeedFromNow() {
    const auto ticks = static_cast<std::uint64_t>(UtcNow().Ticks());
    // The cast keeps the low 32 bits, which by then mix both halves of the tick count. The seed
    // can be negative.
    return static_cast<int>((ticks ^ (ticks >> 32)) + Time().FrameCount());
}

std::string TimeKeeper::ServerUTCTimeURL() {
    return World::Get<Device>().BackendUrl() + kServerTimePath;
}

Task<DateTime> TimeKeeper::GetUTCTimeFromServer() {
    HttpRequest request;
    request.Url = ServerUTCTimeURL();
    const HttpResponse response = co_await BackendHttp().Send(request);
    // Checked before parsing, so the body of a failed request is not read as a time.
    if (response.Failed())
        throw Error(response.Error);
    co_return TimeOf(FromJson<ServerTimeResponse>(response.Body).utc_time);
}

void DateFields::SetToNow() {
    // One reading for all fields, so they cannot straddle a change of minute or day.
    const DateTime now = TimeKeeper::UtcNow();
    *this = {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()};
}

} // namespace spades
