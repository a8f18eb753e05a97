#pragma once

#include "base/enum.h"

namespace spades {

SPADES_ENUM(EGameMode, Relaxed, Competitive, Multiplayer);

// The rules a game is played by, fixed when it is created. The points follow from HighScore unless they are given.
struct GameOptions {
    // With the mercy rule, a team that sinks this low has lost.
    static constexpr int MercyLimit = -200;

    EGameMode Mode = EGameMode::Relaxed;
    bool MercyRule = false;
    bool SandbagPenalty = false;
    bool HighScore = false;
    int WinScore = HighScore ? 500 : 250;
    int NilPoints = HighScore ? 100 : 50;
    int SandBagPoints = NilPoints;

    int BagLimit() const { return HighScore ? 10 : 5; }

    bool operator==(const GameOptions&) const = default;
};

} // namespace spades
