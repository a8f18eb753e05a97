#pragma once

#include "platform/backend/embedded_auth.h"
#include "platform/backend/embedded_leagues.h"
#include "platform/http.h"

namespace spades {

// The back-end of a game that has no server: it answers every path in-process, opens no port, and keeps its one
// player in a file of the data folder. It is as strict about tokens and signatures as a real one should be. The
// device's settings make it offline, slow or failing.
class EmbeddedBackend : public HttpClient {
public:
    static constexpr const char* kFileName = "embedded_backend.json";

    EmbeddedBackend();

    Task<HttpResponse> Send(HttpRequest request) override;

    // The answer at once, whatever the settings. The address may have any origin, or none.
    HttpResponse Answer(const HttpRequest& request);

private:
    // One request, as a handler sees it.
    struct Call {
        std::string Header(std::string_view name) const;
        std::optional<int> Parameter(std::string_view name) const;

        const HttpRequest& Request;
        std::string Query;
        DateTime Now;
    };

    struct Route;

    struct State {
        EmbeddedAuth Auth;
        UserInfo User{.nickname = "Guest 1000", .icon = -1};
        EmbeddedLeagues Leagues;
        SPADES_RECORD(Auth, User, Leagues)
    };

    static const Route* FindRoute(std::string_view path);
    bool IsAuthorised(const Call& call, TokenType needed) const;
    void Save();

    // Each gives the body of its answer, or throws a refusal.
    std::string Accept(const Call& call);
    std::string ServerTime(const Call& call);
    std::string Country(const Call& call);
    std::string RegisterDevice(const Call& call);
    std::string StartSession(const Call& call);
    std::string Login(const Call& call);
    std::string RefreshLogin(const Call& call);
    std::string GetInfo(const Call& call);
    std::string ChangeIcon(const Call& call);
    std::string ChangeInfo(const Call& call);
    std::string VerifyNickname(const Call& call);
    std::string ChangeNickname(const Call& call);
    std::string LogScore(const Call& call);
    std::string League(const Call& call);
    std::string Leaderboard(const Call& call);
    std::string MoreGames(const Call& call);
    std::string WeeklyImages(const Call& call);

    State _State;
    std::string _SavedText;
};

} // namespace spades
