/*
 * Works out a team's points for a round: first the part known during play, then the nil bonus and
 * bag penalty, which need the game's options.
 */
#include "game/rules/team.h"

#include <fmt/core.h>

namespace spades {

RoundScore Team::ScoreSoFar() const {
    // Bids of 3 and 4 with 6 tricks give -70; with 8 tricks they give 70 and one overtrick.
    return {.Contract = (HasMadeBid() ? PointsPerTrickBid : -PointsPerTrickBid) * Bids(),
            .Overtricks = Bags(),
            .NilPenalty = _NilPenalty * (Player1.HasFailedNil() + Player2.HasFailedNil())};
}

RoundScore Team::ScoreRound(const GameOptions& options, int carriedBags) const {
    RoundScore score = ScoreSoFar();
    score.NilBonus = options.NilPoints * (Player1.HasUnbrokenNil() + Player2.HasUnbrokenNil());
    // Reaching the limit is enough: 8 carried bags and 2 new ones meet a limit of 10.
    if (options.SandbagPenalty && carriedBags + Bags() >= options.BagLimit())
        score.BagPenalty = -options.SandBagPoints;
    return score;
}

void Team::SetStats(int score, int bags) {
    _GameStats.Score = score;
    _GameStats.Bags = bags;
}

std::string Team::ToString() const {
    return fmt::format("ID: {} CurBids: {} CurTricks: {} Score: {} Bags: {}", ID(), Bids(), Tricks(), _GameStats.Score,
                       _GameStats.Bags);
}

} // namespace spades
