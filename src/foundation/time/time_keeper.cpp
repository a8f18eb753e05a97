#include "foundation/time/time_keeper.h"

#include "base/text.h"
#include "engine/world.h"
#include "platform/backend/backend_http.h"
#include "platform/backend/messages.h"
#include "platform/device.h"

namespace spades {
namespace {

DateTime DateOf(std::string_view timestamp) {
    const std::vector<std::string> pieces = Split(timestamp.substr(0, timestamp.find('T')), '-');
    const auto number = [&](size_t index) {
        const std::optional<int> value = index < pieces.size() ? ParseInt(pieces[index]) : std::nullopt;
        if (!value)
            throw Error("The server's time holds no date");
        return *value;
    };
    return {number(0), number(1), number(2), 0, 0, 0, DateTimeKind::Unspecified};
}

} // namespace

DateTime TimeKeeper::UtcNow() {
    return Time().UtcNow();
}

int TimeKeeper::SeedFromNow() {
    const auto ticks = static_cast<std::uint64_t>(UtcNow().Ticks());
    return static_cast<int>((ticks ^ (ticks >> 32)) + Time().FrameCount());
}

std::string TimeKeeper::ServerUTCTimeURL() {
    return World::Get<Device>().BackendUrl() + kServerTimePath;
}

Task<DateTime> TimeKeeper::GetUTCTimeFromServer() {
    HttpRequest request;
    request.Url = ServerUTCTimeURL();
    const HttpResponse response = co_await BackendHttp().Send(request);
    if (response.Failed())
        throw Error(response.Error);
    co_return DateOf(FromJson<ServerTimeResponse>(response.Body).utc_time);
}

void DateFields::SetToNow() {
    const DateTime now = TimeKeeper::UtcNow();
    *this = {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()};
}

} // namespace spades
