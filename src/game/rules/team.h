#pragma once

#include "game/rules/game_options.h"
#include "game/rules/player.h"
#include "game/rules/round.h"

namespace spades {

// A team's points for one round, term by term, so that a result screen can show the sum without working it out again.
struct RoundScore {
    int Contract = 0;   // ten a trick bid, negative when the team fell short
    int Overtricks = 0; // one point, and one bag, each
    int NilBonus = 0;
    int NilPenalty = 0; // zero or negative
    int BagPenalty = 0; // zero or negative

    int Total() const { return Contract + Overtricks + NilBonus + NilPenalty + BagPenalty; }
};

// A partnership and its running totals. It holds its two players by value, so a copied game shares nothing with the
// original.
class Team {
public:
    static constexpr int PointsPerTrickBid = 10;

    // Team 1 is seats 1 and 3, team 2 is seats 2 and 4.
    Team(int id, int nilPenalty) : Player1{.ID = id}, Player2{.ID = PartnerOf(id)}, _NilPenalty(nilPenalty) {}

    Player Player1;
    Player Player2;

    int ID() const { return Player1.TeamID(); }
    int GetOpponentTeam() const { return ID() == 1 ? 2 : 1; }
    int NilPenalty() const { return _NilPenalty; }

    // This round's figures.
    int Bids() const { return Player1.Bid.Amount() + Player2.Bid.Amount(); }
    int Tricks() const { return Player1.TricksWon + Player2.TricksWon; }
    int Bags() const { return std::max(0, Tricks() - Bids()); }
    bool HasMadeBid() const { return Tricks() >= Bids(); }

    // The live score shown during play: contract, overtricks and failed nils.
    int GetCurrentScore() const { return ScoreSoFar().Total(); }

    // The round's full score, when the team came into it with that many bags.
    RoundScore ScoreRound(const GameOptions& options, int carriedBags) const;

    // The game's totals: only Score and Bags are used.
    const TeamStats& GameStats() const { return _GameStats; }
    void SetStats(const TeamStats& stats) { _GameStats = stats; }
    void SetStats(int score, int bags);
    void SetBags(int bags) { _GameStats.Bags = bags; }

    std::string ToString() const;

    bool operator==(const Team&) const = default;

private:
    RoundScore ScoreSoFar() const;

    TeamStats _GameStats;
    int _NilPenalty;
};

} // namespace spades
