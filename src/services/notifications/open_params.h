#pragma once

#include <string>
#include <variant>

// What a push message asks the game to open.
namespace spades {

enum class MessageType { Daily, Offer, Theme, Level, Missions, Challenge };

struct DailyParams {};

struct OfferParams {
    int Coins = 0;
    int Wands = 0;
};

struct ThemeParams {
    std::string ThemeID;
};

struct MissionParams {};

// No message makes these two yet.
struct PlayLevelParams {
    int Difficulty = 0;
};

struct ChallengeParams {
    int Coins = 0;
    int Difficulty = 0;
};

using IOpenParams =
    std::variant<DailyParams, OfferParams, ThemeParams, MissionParams, PlayLevelParams, ChallengeParams>;

} // namespace spades
