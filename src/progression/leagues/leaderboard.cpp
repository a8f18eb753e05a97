/*
 * Turns the back-end's leaderboard answer into the league in the record store. Read unpacks and
 * checks the JSON; Store then walks the rows in order, gets an avatar for each from LentAvatars
 * and hands the row to LeagueFiller, which merges rows of the same name. The stored league is
 * edited in place, and listeners are told at the end if the player is in it. The fake answers are
 * built from the same message types that are parsed here, so they can take the same path.
 */
#include "progression/leagues/leaderboard.h"

#include "app/records/tamsel.h"
#include "base/log.h"
#include "foundation/flux/dispatcher.h"
#include "progression/leagues/user_names.h"
#include "rewards/avatars/avatar_manager.h"

#include <unordered_map>

namespace spades::Leaderboard {
namespace {

// Of a longer board, only the player's own row is kept beyond these.
constexpr size_t kMostRows = 10'000;

// The avatars lent to the rivals of one board. Only the rivals of the board now held are remembered, so the save does
// not grow with each board that the back-end sends.
class LentAvatars {
public:
    using Dictionary = WeeklyLeaguesData::AvatarRandomIdDictionary;

    explicit LentAvatars(const Dictionary& before) {
        for (const auto& [name, avatarId] : before)
            _Before.emplace(name, avatarId);
    }

    // Nothing when there is no avatar to lend. `name` is the row's name as it is kept.
    std::optional<int> AvatarOf(const LeaguePlayerJSON& row, const std::string& name) {
        // A thumbnail known here wins. Otherwise the player gets the avatar of this device, and a
        // rival the one already lent on this board, the remembered one or a random one, in that
        // order.
        const AvatarManager& avatars = AvatarManager::Instance();
        if (row.thumbnail != 0 && avatars.GetAvatar(row.thumbnail))
            return row.thumbnail;
        if (row.me) {
            Tamsel::AvatarId().Set(avatars.SvAvatarID());
            return avatars.SvAvatarID();
        }
        if (const auto lent = _Lent.find(name); lent != _Lent.end())
            return lent->second;
        // A remembered id below 1 is passed over, and a new avatar is drawn.
        if (const auto remembered = _Before.find(name); remembered != _Before.end() && remembered->second >= 1)
            return Lend(name, remembered->second);

        const Avatar* drawn = avatars.GetRandomAvatar();
        if (!drawn) {
            Log::Error("[LeaguesManager] There is no avatar to give to a player");
            return std::nullopt;
        }
        return Lend(name, drawn->SvID);
    }

    // The sizes differ when a rival has left and nobody came: A and B before, only A now. With
    // equal sizes the entries decide: A and C now means that C is missing from the old ones.
    bool Changed() const {
        return _Lent.size() != _Before.size() || std::ranges::any_of(_Lent, [&](const auto& lent) {
                   const auto before = _Before.find(lent.first);
                   return before == _Before.end() || before->second != lent.second;
               });
    }

    // Moves the list out, so it can be taken only once, after the last row.
    Dictionary Take() { return Dictionary(std::move(_InOrder)); }

private:
    int Lend(const std::string& name, int avatarId) {
        _Lent.emplace(name, avatarId);
        // The map serves the lookups; this list keeps the order of the board for the save.
        _InOrder.emplace_back(name, avatarId);
        return avatarId;
    }

    std::unordered_map<std::string, int> _Before;
    std::unordered_map<std::string, int> _Lent;
    std::vector<Dictionary::Entry> _InOrder;
};

// Empties a league and fills it again, row by row.
class LeagueFiller {
public:
    explicit LeagueFiller(League& league) : _League(league) {
        // League.User is not cleared here. It keeps the earlier row until the player's own row
        // arrives.
        _League.Players.clear();
        _League.UserInLeague = false;
    }

    void AddPlayer(LeaguePlayer player) {
        if (player.IsMe) {
            // Replaced before the lookup below, so the player's row is merged under the name
            // stored on this device.
            player.UserInfo.UserName = Tamsel::UserName().Value();
            _League.User = player;
            _League.UserInLeague = true;
        }
        // The size before the insertion is the index that a new row will get.
        const auto [place, isNew] = _PlaceOfName.try_emplace(player.UserInfo.UserName, _League.Players.size());
        if (isNew)
            return _League.Players.push_back(std::move(player));

        // The namesake keeps its place, and its other fields stay those of the first row. If the
        // name stands at index 2 with rank 3 and comes again with rank 8, index 2 then shows rank
        // 8.
        LeaguePlayer& namesake = _League.Players[place->second];
        namesake.Points = player.Points;
        namesake.Rank = player.Rank;
        namesake.UserInfo.AvatarId = player.UserInfo.AvatarId;
    }

private:
    League& _League;
    std::unordered_map<std::string, size_t> _PlaceOfName;
};

std::string Line(std::string_view title, const LeaguePlayer& player) {
    return Format("{0}: {1} Points: {2} Rank: {3}\n", title, player.UserInfo.UserName, player.Points, player.Rank);
}

} // namespace

ELeagueType MapLeagueType(std::string_view name) {
    // The first back-end name gives the enum value 1, the second 2, and so on; the order of the
    // names must match the enum.
    for (size_t i = 0; i < kServerLeagueNames.size(); ++i)
        if (EqualsIgnoreCase(name, kServerLeagueNames[i]))
            return static_cast<ELeagueType>(i + 1);
    return ELeagueType::None;
}

std::optional<LeagueLeaderboardJSON> Read(std::string_view json) {
    auto answer = TryFromJson<LeagueResponseJSON>(json);
    // An empty board must not reach Store, which would clear the stored league and put nothing in
    // its place.
    if (!answer || !answer->success || answer->leaderboard.rankings.empty())
        return std::nullopt;
    return std::move(answer->leaderboard);
}

void Store(const LeagueLeaderboardJSON& board) {
    Tamsel::LeagueYear().Set(board.year);
    Tamsel::LeagueWeek().Set(board.week);
    Tamsel::LeagueGroup().Set(board.group);

    LeagueFiller league(Tamsel::League().Edit());
    LentAvatars lent(Tamsel::WeeklyLeagues()->RandomPlayersAvatars);
    for (size_t i = 0; i < board.rankings.size(); ++i) {
        const LeaguePlayerJSON& row = board.rankings[i];
        const std::string name = CleanUserName(row.user);
        // A row without an avatar is left out of the league altogether, be it past the limit or
        // with none to lend.
        const std::optional<int> avatar = i < kMostRows || row.me ? lent.AvatarOf(row, name) : std::nullopt;
        if (!avatar)
            continue;
        league.AddPlayer({.UserInfo = {name, row.country, *avatar},
                          .Points = static_cast<double>(row.points),
                          .Rank = row.rank,
                          .InPromotionRange = row.promotePosition,
                          .InDemotionRange = row.demotePosition,
                          .IsMe = row.me});
        // Finds the first row after the promoted ones, counted from 1: with indexes 0 to 4
        // promoted, index 5 sets the threshold to 6. It looks at the board's previous row, even if
        // that one was left out.
        if (i > 0 && board.rankings[i - 1].promotePosition && !row.promotePosition)
            Tamsel::LeaguePromoteThreshold().Set(static_cast<int>(i + 1));
    }
    // A rival seen again must show the same face even after a kill.
    if (lent.Changed()) {
        Tamsel::WeeklyLeagues().Edit().RandomPlayersAvatars = lent.Take();
        Tamsel::SaveThisFrame();
    }
    Tamsel::ScheduleSave();
    // The flag is only ever raised here. A board without the player leaves it as it was.
    if (Tamsel::League()->UserInLeague) {
        Tamsel::IsUserInLeague().Set(true);
        Dispatcher::Dispatch(UserDataChangedEvent{});
    }
}

std::string Describe() {
    std::string text = Format("League info: {0}\nYear: {1}\nWeek: {2}\nGroup: {3}\nIs User In League: {4}\n",
                              Tamsel::LeagueTier(), Tamsel::LeagueYear().Value(), Tamsel::LeagueWeek().Value(),
                              Tamsel::LeagueGroup().Value(), Tamsel::IsUserInLeague().Value());
    text += Line("Me", Tamsel::League()->User);
    for (const LeaguePlayer& player : Tamsel::League()->Players)
        text += Line("Player", player);
    return text;
}

std::string Debug_CreateFakeLeagueInfoJSON(const std::string& leagueType) {
    return ToJson(LeagueInfoResponseJSON{true, leagueType});
}

std::string Debug_CreateFakeLeagueJSON(int year, int week, const std::string& leagueType, int rank, int playerCount,
                                       int promoCount, int demoCount) {
    constexpr std::array kCountries = {"PT", "FR", "ES", "IT", "DE", "UK", "US"};
    constexpr int kGroups = 301;
    constexpr int kPointsPerRank = 10;

    LeagueResponseJSON answer{true, {year, week, leagueType, SharedRandom().Next(kGroups)}};
    // With 30 players, 5 promoted and 5 demoted, rank 1 has 300 points and rank 30 has 10; ranks 1
    // to 5 go up and 26 to 30 go down. A rank outside 1 to 30 gives a board without the player.
    for (int i = 1; i <= playerCount; ++i) {
        const Avatar* avatar = AvatarManager::Instance().GetRandomAvatar();
        answer.leaderboard.rankings.push_back({.rank = i,
                                               .points = (playerCount - i + 1) * kPointsPerRank,
                                               .user = Format("TestUser_{0}", i),
                                               .country = kCountries[SharedRandom().Next(kCountries.size())],
                                               .thumbnail = avatar ? avatar->SvID : 0,
                                               .me = i == rank,
                                               .demotePosition = i > playerCount - demoCount,
                                               .promotePosition = i <= promoCount});
    }
    return ToJson(answer);
}

} // namespace spades::Leaderboard
