/*
 * Packs finished rounds into short text snapshots and keeps the latest of them in the save file.
 * AddGame takes bids and tricks from the game, packs them and saves. Deserialize reverses the
 * packing and refuses text that does not fit.
 */
#include "game/seeds/campaign_data.h"

#include "base/text.h"
#include "platform/digests.h"

namespace spades {

CampaignGameSnapshot CampaignGameSnapshot::Serialize(const CampaignRoundResult& round) {
    std::string text;
    for (const auto& figures : {round.Bids, round.Tricks})
        for (int figure : figures)
            text += std::to_string(figure) + ',';
    return {ToBase64(Gzip(text + TextOf(round.Won)))};
}

CampaignRoundResult CampaignGameSnapshot::Deserialize() const {
    const Error damaged("A recorded round cannot be decoded.");
    // Text that fails Base64 or gzip decoding becomes empty and so falls to the field count below:
    // 4 bids, 4 tricks and the result make 9.
    const std::vector<std::string> fields = Split(Gunzip(FromBase64(Data).value_or("")).value_or(""), ',');
    if (fields.size() < 2 * SeatCount + 1)
        throw damaged;
    CampaignRoundResult round;
    auto field = fields.begin();
    for (auto* figures : {&round.Bids, &round.Tricks}) {
        for (int& figure : *figures) {
            // A field that is not a number becomes -1 and fails the range check.
            figure = ParseInt(*field++).value_or(-1);
            if (figure < 0 || figure > HandSize)
                throw damaged;
        }
    }
    round.Won = EqualsIgnoreCase(*field, "True");
    if (!round.Won && !EqualsIgnoreCase(*field, "False"))
        throw damaged;
    return round;
}

void CampaignData::Init() {
    if (_Initialized)
        return;
    _CurrentVersion = kVersion;
    _Initialized = true;
    _PastGames.clear();
    Save();
}

void CampaignData::AddGame(const GameState& game) {
    CampaignRoundResult round{.Won = game.LastRound().Won};
    for (const Player& player : game.Players()) {
        round.Bids[player.ID - 1] = player.Bid.Amount();
        round.Tricks[player.ID - 1] = player.TricksWon;
    }
    _PastGames.push_back(CampaignGameSnapshot::Serialize(round));
    // With 31 rounds stored, the oldest one goes.
    if (std::ssize(_PastGames) > kMaxElements)
        _PastGames.erase(_PastGames.begin(), _PastGames.end() - kMaxElements);
    Save();
}

} // namespace spades
