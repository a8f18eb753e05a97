/*
 * Plays each seed from each first seat under the four mixes of sandbag penalty and card sorting,
 * then picks seeds by what holds in all of those rounds. The constructor does the playing and
 * fills _Outcomes; the two Make methods only read it, so they can be called in either order. Both
 * select through SeedsWith, but the metrics lists are cut to a fixed length, while the campaign
 * draws from the full ones.
 */
#include "seed_survey.h"

#include "game/bots/self_play.h"
#include "game/seeds/seed_tools.h"

#include <set>

namespace spades {
namespace {

// Enough that a player never notices a deal coming back.
constexpr size_t kLongestList = 200;

constexpr int kCampaignGames = 3;
// What a game to 500 takes at the campaign's pace.
constexpr int kCampaignRounds = 7;

// Leads, in round points, that part the five difficulties.
constexpr int kClearLead = 20;
constexpr int kLargeLead = 60;

int Lead(const Round& round) {
    return round.Team1Stats.Score - round.Team2Stats.Score;
}

int DifficultyOf(const Round& round) {
    const int lead = Lead(round);
    // The first match wins, from the greatest lead down. The middle band leaves out both its ends:
    // a lead of 20 gives 2, 19 and -19 give 3, -20 gives 4, and -60 gives 5.
    return lead >= kLargeLead ? 1 : lead >= kClearLead ? 2 : lead > -kClearLead ? 3 : lead > -kLargeLead ? 4 : 5;
}

// A newcomer has a hand worth playing, makes the bid with at most one bag, pulls ahead, and has no nil to understand.
bool IsFriendly(const Round& round) {
    const TeamStats& us = round.Team1Stats;
    const TeamStats& them = round.Team2Stats;
    return us.P1Bids >= 4 && us.P1Tricks >= us.P1Bids && us.P2Bids > 0 && them.P1Bids > 0 && them.P2Bids > 0 &&
           us.Score >= 70 && us.Bags <= 1 && Lead(round) >= kClearLead;
}

} // namespace

SeedSurvey::SeedSurvey(const BehaviourGraph& botTree) {
    SelfPlay bots(botTree);
    for (int firstSeat : AllSeats) {
        for (int seed = 1; seed <= kSeedCount; ++seed) {
            // Seeds count up from 1 and each adds one entry, so a seed's rounds land at index seed
            // - 1, where SeedsWith looks for them. This needs PlayOrderOf to give each first seat
            // a play order of its own.
            Outcomes& outcomes = _Outcomes[PlayOrderOf(HumanSeat, firstSeat) - 1].emplace_back();
            for (bool penalty : {false, true}) {
                for (bool sortHigh : {false, true}) {
                    // A fresh game for each round, so that no score or bags carry over from the
                    // one before.
                    GameState game({.SandbagPenalty = penalty});
                    outcomes.push_back(bots.PlayRound(game, firstSeat, seed, sortHigh));
                }
            }
        }
    }
}

std::vector<int> SeedSurvey::SeedsWith(int playOrder, const Property& property) const {
    std::vector<int> seeds;
    for (int seed = 1; seed <= kSeedCount; ++seed)
        if (std::ranges::all_of(_Outcomes[playOrder - 1][seed - 1], property))
            seeds.push_back(seed);
    return seeds;
}

SeedsByOrder SeedSurvey::ListsWith(const Property& property) const {
    SeedsByOrder lists;
    for (int order = 1; order <= SeatCount; ++order) {
        std::vector<int> seeds = SeedsWith(order, property);
        // The min keeps resize from padding a short list with zeros, which are not seeds: 12 found
        // stay 12, while 350 are cut to the lowest 200.
        seeds.resize(std::min(seeds.size(), kLongestList));
        lists.Add(order, {std::move(seeds)});
    }
    return lists;
}

MetricsDB SeedSurvey::MakeMetrics() const {
    const auto whereOurTeam = [this](auto holds) {
        return ListsWith([=](const Round& round) { return holds(round.Team1Stats); });
    };
    // A seed whose rounds fall into different bands is in none of the five lists: leads of 25, 25,
    // 25 and 15 give 2, 2, 2 and 3.
    const auto ofDifficulty = [this](int difficulty) {
        return ListsWith([=](const Round& round) { return DifficultyOf(round) == difficulty; });
    };
    return {
        // Strong enough that nil does not even tempt.
        .Player1NoNilBids = whereOurTeam([](const TeamStats& us) { return us.P1Bids >= 3; }),
        .Player1NilBids = whereOurTeam([](const TeamStats& us) { return us.P1Bids == 0; }),
        .Player3ExactScores =
            whereOurTeam([](const TeamStats& us) { return us.P2Tricks == us.P2Bids && us.P1Tricks == us.P1Bids; }),
        .Player3NilBids = whereOurTeam([](const TeamStats& us) { return us.P2Bids == 0; }),
        .Difficulty1 = ofDifficulty(1),
        .Difficulty2 = ofDifficulty(2),
        .Difficulty3 = ofDifficulty(3),
        .Difficulty4 = ofDifficulty(4),
        .Difficulty5 = ofDifficulty(5),
        .Player1BidsEqualOrAbove5 = whereOurTeam([](const TeamStats& us) { return us.P1Bids >= MetricsDB::kHighBid; }),
    };
}

CampaignDB SeedSurvey::MakeCampaign() const {
    std::array<std::vector<int>, SeatCount> friendly;
    for (int order = 1; order <= SeatCount; ++order)
        friendly[order - 1] = SeedsWith(order, IsFriendly);

    // The very first hand a player picks up holds the four top spades.
    const auto opening = std::ranges::find_first_of(friendly[0], DeckAnalyzer::Analyze());
    // The swap puts the match where take(1) looks first. With no match the list keeps its order.
    if (opening != friendly[0].end())
        std::iter_swap(friendly[0].begin(), opening);

    // Shared by all four play orders: insert reports false for a seed already handed out, so none
    // comes up twice in the campaign.
    std::set<int> used;
    const auto take = [&](int order) {
        for (int seed : friendly[order - 1])
            if (used.insert(seed).second)
                return seed;
        throw Error("There are too few friendly deals for the campaign.");
    };
    CampaignDB campaign;
    // Three games of seven rounds take 21 seeds from each list, 84 in all. A braced list is
    // evaluated from left to right, so the seeds are claimed in the same order on each run.
    for (int game = 0; game < kCampaignGames; ++game)
        for (int round = 0; round < kCampaignRounds; ++round)
            campaign.Games[game].Rounds[round].Seed = {take(1), take(2), take(3), take(4)};
    return campaign;
}

} // namespace spades
