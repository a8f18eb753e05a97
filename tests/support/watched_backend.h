#pragma once

#include "base/text.h"
#include "engine/world.h"
#include "game/model/remote_round_data.h"
#include "platform/backend/embedded_backend.h"
#include "platform/device.h"
#include "services/backend/game_services_tracker.h"

namespace spades {

// The embedded back-end, with a log of what it was asked and a way to put other words in its mouth.
class WatchedBackend : public EmbeddedBackend {
public:
    // Puts one into the current world, and starts the client.
    static WatchedBackend& Start(const std::string& appVersion = "1.0") {
        WatchedBackend& backend = World::Install<HttpClient, WatchedBackend>();
        StartClient(appVersion);
        return backend;
    }

    static void StartClient(const std::string& appVersion = "1.0") {
        GameServicesTracker::Initialize("en", "device-1", "Spades", appVersion, "https://link.example");
    }

    Task<HttpResponse> Send(HttpRequest request) override {
        const std::string path = ReplaceAll(request.Url, World::Get<Device>().BackendUrl(), "");
        Asked.push_back(request);
        Paths.push_back(path);
        return Overrides.contains(path) ? Reply(Overrides[path]) : EmbeddedBackend::Send(request);
    }

    void Say(const std::string& path, std::string body, int status = 200) {
        Overrides[path] = HttpResponse::Answer(status, std::move(body));
    }

    // The paths asked since the last call.
    std::vector<std::string> TakePaths() { return std::exchange(Paths, {}); }

    std::vector<HttpRequest> Asked;
    std::vector<std::string> Paths;
    std::map<std::string, HttpResponse> Overrides;

private:
    static Task<HttpResponse> Reply(HttpResponse response) { co_return response; }
};

// Queues the request and runs frames until its callback has come, or two minutes have passed.
inline ServiceRequest Complete(const ServiceRequest& request) {
    const auto outcome = std::make_shared<ServiceRequest>();
    request.SendRequest([outcome](const ServiceRequest& done) { *outcome = done; });
    for (const double end = Time().RealNow() + 120; outcome->State != ServiceState::Complete && Time().RealNow() < end;)
        World::Current().Step();
    return *outcome;
}

// Reports won competitive games, and gives the answer to the last.
inline ScoreResponseJSON ReportWins(int games) {
    ScoreResponseJSON answer;
    for (int i = 0; i < games; ++i) {
        RemoteRoundData round{
            .game_id = World::Get<Device>().NewGuid(), .game_mode = 1, .league_points = 10, .game_ended = true};
        answer = Complete(Requests::ReportScoreService(round)).Answer<ScoreResponseJSON>().value();
    }
    return answer;
}

} // namespace spades
