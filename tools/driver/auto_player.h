#pragma once

#include "driver/driver.h"
#include "game/rules/card.h"
#include "game/rules/game_options.h"

#include <unordered_map>

namespace spades {

class Game;

// Plays seat 1 by tapping the real controls: it takes the suggested bid, follows the hint, starts games in its mode
// and gets past whatever popup appears.
class AutoPlayer {
public:
    explicit AutoPlayer(Driver& app, EGameMode mode = EGameMode::Competitive) : _App(app), _Mode(mode) {}

    // Does whatever the screen asks for now, if anything, and lets a moment pass.
    void Act();
    // Throws when the condition has not come true within that many seconds.
    void PlayUntil(const std::function<bool()>& condition, double seconds = 3600);

private:
    bool TapIfPossible(std::string_view path);
    bool TapIfPossible(const Node& control);
    bool TapFirstOf(ScreenID screen, std::initializer_list<std::string_view> parts);
    void AnswerScreen(ScreenID screen, const Game* game);
    void PlayCard(const Game& game);
    bool WantsAnotherGame(const Game* game) const;
    // The control found before for that path, if it is still shown.
    Node Remembered(const std::string& path);

    Driver& _App;
    EGameMode _Mode;
    std::unordered_map<std::string, Node> _Found;
};

} // namespace spades
