#pragma once

namespace spades {

class GameState;

// Chooses the seed of every deal. A newcomer's first games are scripted. After them the deal is random, unless the
// latest rounds show a player who keeps bidding nil, losing, missing the team's bid or bidding low; that player gets a
// deal known to bring a change. Games and rounds count from 0, and the play order is the human's, 1 to 4.
namespace CampaignManager {

// When the choice fails, that is reported and the seed is a random one.
int GetRoundSeed(int gamesPlayed, int roundsPlayed, int playOrder);

// Records the round that has just been scored.
void SaveGame(const GameState& game);

bool IsUserInCampaign(int gamesPlayed, int roundsPlayed);
int GetFirstGameSeed();
bool IsFirstGameSeed(int seed);

} // namespace CampaignManager

} // namespace spades
