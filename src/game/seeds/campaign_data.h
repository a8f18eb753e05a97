#pragma once

#include "foundation/persistence/persistent_data_helper.h"
#include "game/rules/game_state.h"

namespace spades {

// The bids and tricks of one finished round, by seat less one.
struct CampaignRoundResult {
    std::array<int, SeatCount> Bids{};
    std::array<int, SeatCount> Tricks{};
    bool Won = false;

    bool operator==(const CampaignRoundResult&) const = default;
};

// A round as it is stored: "3,4,2,5,3,3,3,4,True", gzipped, in Base64.
struct CampaignGameSnapshot {
    static CampaignGameSnapshot Serialize(const CampaignRoundResult& round);
    // Throws when Data is damaged.
    CampaignRoundResult Deserialize() const;

    std::string Data;
    SPADES_RECORD(Data)
};

// The save file of the player's latest rounds, oldest first, by which the next deal is chosen.
struct CampaignData : PersistentDataHelper<CampaignData> {
    static constexpr std::string_view kFileName = "CmpgData";
    static constexpr int kVersion = 1;
    static constexpr int kMaxElements = 30;

    // Both save the file.
    void Init();
    void AddGame(const GameState& game);

    bool _Initialized = false;
    int _CurrentVersion = 0;
    std::vector<CampaignGameSnapshot> _PastGames;
    SPADES_RECORD(_Initialized, _CurrentVersion, _PastGames)
};

} // namespace spades
