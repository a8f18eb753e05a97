#pragma once

#include "base/saturating.h"
#include "foundation/persistence/persistent_data_helper.h"
#include "game/model/serialized_game.h"

namespace spades {

// The saved-game file. It holds a game from its first card until it is won, lost or abandoned, and what the player
// is owed for a moment before and after one, which the next start pays should the screens not get that far.
class GameData : public PersistentDataHelper<GameData> {
public:
    static constexpr std::string_view kFileName = "GameData";
    static constexpr int kCurrentVersion = 1;

    // Starts a new file, or one of another version, without a game. Call it after loading.
    void Initialize() {
        if (_Initialized && _Version == kCurrentVersion)
            return;
        _Initialized = true;
        _Version = kCurrentVersion;
        SetGame(std::nullopt);
    }

    const std::optional<SerializedGame>& Game() const { return _Game; }
    void SetGame(std::optional<SerializedGame> game) {
        _Game = std::move(game);
        Save();
    }

    void OweXP(int xp) { Exchange(_OwedXP, SaturatingAdd(_OwedXP, xp)); }
    int TakeOwedXP() { return Exchange(_OwedXP, 0); }
    // The price of an online game, from the payment until that game is set up.
    void HoldEntryFee(int fee) { Exchange(_EntryFee, SaturatingAdd(_EntryFee, fee)); }
    int TakeEntryFee() { return Exchange(_EntryFee, 0); }

    SPADES_RECORD(_Game, _Initialized, _Version, _OwedXP, _EntryFee)

private:
    int Exchange(int& debt, int amount) {
        const int before = std::exchange(debt, amount);
        if (before != amount)
            Save();
        return std::max(before, 0);
    }

    std::optional<SerializedGame> _Game;
    bool _Initialized = false;
    int _Version = 0;
    int _OwedXP = 0;
    int _EntryFee = 0;
};

} // namespace spades
