/*
 * Points the app at a loopback server whose leaderboards are full of long, text-reversing names,
 * then checks what the app keeps. Other requests go to an embedded back-end, so the rest of the
 * app behaves as usual. Each look at the board makes a new crowd, which shows whether saved data
 * grows with rivals who are gone.
 */
#include "app/records/tamsel.h"
#include "app/records/tamsel_data.h"
#include "platform/backend/embedded_backend.h"
#include "platform/unicode.h"
#include "support/app_test.h"
#include "support/loopback_server.h"
#include "ui/model/layers.h"

#include <filesystem>

namespace spades {
namespace {

using namespace testing;

constexpr int kRivals = 3'000;
constexpr std::string_view kReversed = "\u202E";

// A real server on this machine that answers as the embedded back-end would, except that each leaderboard is a crowd
// of rivals never seen before, with long names that turn the text around, and one rival who stays.
class HostileBoard : public AppTest {
protected:
    HostileBoard()
        : _Server([this](const std::string& raw) {
              const HttpRequest request = LoopbackServer::Parse(raw);
              if (request.Url.starts_with("/game/spades/get/user/leaderboard"))
                  return LoopbackServer::Answer(200, NextBoard());
              if (!_Backend)
                  _Backend.emplace();
              const HttpResponse response = _Backend->Answer(request);
              return LoopbackServer::Answer(response.Status, response.Body);
          }) {
        // Set before the test calls Start, so that the app talks to this server.
        EditOptions().BackendUrl = _Server.Url();
    }

    std::string NextBoard() {
        ++_Boards;
        LeagueResponseJSON answer{true, {2026, 10, "gold", 7}};
        answer.leaderboard.rankings.push_back({.rank = 1, .points = 99, .user = "Me", .me = true});
        answer.leaderboard.rankings.push_back({.rank = 2, .points = 98, .user = "Ann"});
        for (int i = 0; i < kRivals; ++i) {
            // The board number makes each crowd's names new: rival 0 is "1 0 " on the first board
            // and "4 0 " on the fourth, padded to 300 bytes.
            std::string name = Format("{0}{1} {2} ", kReversed, _Boards, i);
            name.resize(300, 'w');
            answer.leaderboard.rankings.push_back({.rank = i + 3, .points = 1, .user = name});
        }
        return ToJson(answer);
    }

    void LookAtTheBoard() {
        Open(ScreenIDs::Leagues, Layers::Leagues);
        WaitUntil("the board", [&] { return IsShown("UILeaguesScreen/Board"); });
        Tap("UILeaguesScreen/Close");
        Advance(1);
    }

    std::uintmax_t MainFileBytes() const {
        return std::filesystem::file_size(DataFolder() + "/" + std::string(TamselData::kFileName) + ".dat");
    }

    std::optional<EmbeddedBackend> _Backend;
    int _Boards = 0;
    // Declared last, so it is destroyed first and its handler cannot reach a back-end or counter
    // that is already gone.
    LoopbackServer _Server;
};

TEST_F(HostileBoard, OnlyTheRivalsNowShownAreKeptWithShortNamesThatReadAsWritten) {
    Start();
    LookAtTheBoard();
    const std::uintmax_t afterOne = MainFileBytes();
    const int annsAvatar = Tamsel::GetPlayerRandomAvatar("Ann");
    EXPECT_GE(annsAvatar, 1);
    for (int fetch = 0; fetch < 3; ++fetch)
        LookAtTheBoard();

    EXPECT_EQ(_Boards, 4);
    // The present 3,000 rivals and Ann; keeping all four crowds would give 12,001.
    EXPECT_EQ(Tamsel::WeeklyLeagues()->RandomPlayersAvatars.Count(), kRivals + 1);
    // Ann is on every board, so clearing out the others must not change her avatar.
    EXPECT_EQ(Tamsel::GetPlayerRandomAvatar("Ann"), annsAvatar);
    // Three more boards may add at most a twentieth to the file.
    EXPECT_LT(MainFileBytes(), afterOne + afterOne / 20);
    EXPECT_LT(MainFileBytes(), 200'000u);
    const auto isUnruly = [](const LeaguePlayer& rival) {
        return rival.UserInfo.UserName.find(kReversed) != std::string::npos ||
               CountCharacters(rival.UserInfo.UserName) > 32;
    };
    EXPECT_EQ(std::ranges::count_if(Tamsel::League()->Players, isUnruly), 0);
    // Index 2 follows "Me" and Ann: the first rival of the fourth board, with the reversing
    // character gone.
    EXPECT_THAT(Tamsel::League()->Players[2].UserInfo.UserName, StartsWith("4 0 www"));
}

} // namespace
} // namespace spades
