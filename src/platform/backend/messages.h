/*
 * Defines plain structs that SPADES_RECORD ties to their serialised form, so that sender and
 * receiver share one definition of each body. Members left out when a struct is built keep the
 * defaults given here. The league structs also serve as working data: SimulateRivals creates rows,
 * EmbeddedLeagues ranks them into a board, and FindMe picks out the player's row.
 */
#pragma once

#include "base/record.h"

// The bodies that travel between the game and its back-end. Every member is spelt as its key on the wire.
namespace spades {

inline constexpr const char* kServerTimePath = "/utc-timestamp";

// InternetChecker needs a non-empty utc_time before it counts the back-end as verified; a body
// that parses but leaves it empty is a Mismatch.
struct ServerTimeResponse {
    std::string utc_time;
    SPADES_RECORD(utc_time)
};

struct RegisterDeviceData {
    std::string app_version;
    std::string app_platform = "0";
    std::string device_udid;
    std::string app_id;
    std::string push_token;
    SPADES_RECORD(app_version, app_platform, device_udid, app_id, push_token)
};

struct StartSessionData {
    std::string network_status = "wifi";
    std::string device_model;
    std::string device_vendor;
    // The screen's measures travel as text, unlike numbers such as ValidForSec or icon, so a
    // receiver has to parse them.
    std::string screen_width;
    std::string os_version;
    std::string locale;
    std::string screen_height;
    std::string os_name;
    std::string push_token;
    SPADES_RECORD(network_status, device_model, device_vendor, screen_width, os_version, locale, screen_height, os_name,
                  push_token)
};

struct SessionKey {
    std::string SessionID;
    int ValidForSec = 0;
    SPADES_RECORD(SessionID, ValidForSec)
};

struct PushTokenData {
    std::string push_token;
    SPADES_RECORD(push_token)
};

struct LoginResult {
    std::string nickname;
    std::string token;
    std::string expires_at;
    // Both forms of the expiry are strings here, for this token and for the refresh token below.
    std::string expires_in;
    std::string refresh_token;
    std::string refresh_token_expires_at;
    std::string refresh_token_expires_in;
    SPADES_RECORD(nickname, token, expires_at, expires_in, refresh_token, refresh_token_expires_at,
                  refresh_token_expires_in)
};

struct RefreshTokenData {
    std::string refresh_token;
    SPADES_RECORD(refresh_token)
};

// The embedded back-end also keeps one of these in its saved state, so a change of members affects
// that file as well as the messages. Its player starts with icon -1, not with the default of 0.
struct UserInfo {
    std::string nickname;
    std::string country_code;
    int icon = 0;
    bool linked_facebook = false;
    bool linked_google = false;
    SPADES_RECORD(nickname, country_code, icon, linked_facebook, linked_google)
};

struct IconData {
    int icon = 0;
    SPADES_RECORD(icon)
};

struct NicknameData {
    std::string nickname;
    SPADES_RECORD(nickname)
};

struct ChangeNameResponse {
    bool success = false;
    std::string nickname;
    SPADES_RECORD(success, nickname)
};

struct VerifyNameResponse {
    bool exists = false;
    std::string reason;
    std::string nickname;
    SPADES_RECORD(exists, reason, nickname)
};

struct ChangeInfoData {
    std::string country_code;
    int icon = 0;
    SPADES_RECORD(country_code, icon)
};

struct NetCountryResponse {
    std::string country;
    SPADES_RECORD(country)
};

struct AdSettingsData {
    bool tracking_permission = false;
    // This spelling is the key itself; renaming the member would change the message.
    std::string aquisition_source;
    SPADES_RECORD(tracking_permission, aquisition_source)
};

struct GameItem {
    int id = 0;
    std::string name;
    int position = 0;
    std::string icon;
    std::string ios;
    std::string android;
    // Held in 64 bits because a Unix time outgrows a signed 32-bit integer in January 2038, even
    // when counted in seconds.
    std::int64_t last_updated_timestamp = 0;
    SPADES_RECORD(id, name, position, icon, ios, android, last_updated_timestamp)
};

struct OurGamesResult {
    // The nesting mirrors the JSON, where the games lie one level down, under "data".
    struct Data {
        std::vector<GameItem> games;
        SPADES_RECORD(games)
    };

    bool success = false;
    Data data;
    SPADES_RECORD(success, data)
};

struct WeeklyBadgeData {
    std::vector<std::string> ids;
    SPADES_RECORD(ids)
};

struct WeeklyBadgeResponse {
    struct Image {
        int id = 0;
        std::string image;
        SPADES_RECORD(id, image)
    };

    bool success = false;
    std::vector<Image> images;
    SPADES_RECORD(success, images)
};

struct ScoreResponseJSON {
    bool success = false;
    bool login_expired = false;
    int rank = 0;
    bool promotePosition = false;
    bool demotePosition = false;
    SPADES_RECORD(success, login_expired, rank, promotePosition, demotePosition)
};

struct LeagueInfoResponseJSON {
    bool success = false;
    std::string league;
    SPADES_RECORD(success, league)
};

// SimulateRivals fills in points, user and country, and EmbeddedLeagues adds the rank and the two
// position flags once the rows are sorted. Both build rows with designated initialisers, which C++
// accepts only in declaration order, so reordering these members can stop that code from
// compiling.
struct LeaguePlayerJSON {
    // Ranks start at 1; 0 marks a row that has not been ranked.
    int rank = 0;
    int points = 0;
    std::string user;
    std::string country;
    int thumbnail = 0;
    bool me = false;
    // In the embedded leagues at most one of the two flags is set, because the zones at the ends
    // of the group do not overlap.
    bool demotePosition = false;
    bool promotePosition = false;
    SPADES_RECORD(rank, points, user, country, thumbnail, me, demotePosition, promotePosition)
};

// A default board, with year 0 and no rows, is how the embedded leagues answer for a week the
// player did not join.
struct LeagueLeaderboardJSON {
    // The player's own row, or null.
    const LeaguePlayerJSON* FindMe() const {
        // The pointer leads into rankings, so it lasts no longer than the board and is invalidated
        // when the vector is changed or moved away.
        for (const LeaguePlayerJSON& row : rankings)
            if (row.me)
                return &row;
        return nullptr;
    }

    // The embedded leagues give the ISO year and week here, and that year can differ from the
    // calendar's: the week of Monday 30 December 2024 is week 1 of 2025.
    int year = 0;
    int week = 0;
    std::string league;
    int group = 0;
    std::vector<LeaguePlayerJSON> rankings;
    SPADES_RECORD(year, week, league, group, rankings)
};

struct LeagueResponseJSON {
    bool success = false;
    LeagueLeaderboardJSON leaderboard;
    SPADES_RECORD(success, leaderboard)
};

// The leagues as the back-end names them, lowest first.
inline constexpr std::array<std::string_view, 6> kServerLeagueNames = {"bronze",   "silver",  "gold",
                                                                       "platinum", "diamond", "master"};

} // namespace spades
