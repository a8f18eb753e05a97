#pragma once

#include "foundation/persistence/persistent_data_helper.h"
#include "game/model/serialized_game.h"

namespace spades {

// The saved-game file. It holds a game from its first card until it is won or lost, or the next game's first card.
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

    SPADES_RECORD(_Game, _Initialized, _Version)

private:
    std::optional<SerializedGame> _Game;
    bool _Initialized = false;
    int _Version = 0;
};

} // namespace spades
