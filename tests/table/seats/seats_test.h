/*
 * Sets up the seats for the tests of this folder and gives them the means to drive a game.
 * Managers and stores come up in the constructor, the sounds played are gathered in _Sounds, and
 * the helpers start or resume a game, step frames until something holds, and tap or read parts of
 * the seats by path.
 */
#pragma once

#include "app/store/spades_store.h"
#include "engine/bundle.h"
#include "engine/probe.h"
#include "game/flow/game_store.h"
#include "progression/levels/level_manager.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/themes/themes_manager.h"
#include "support/card_table.h"
#include "support/records_test.h"
#include "table/audio/audio_manager.h"
#include "table/seats/ui_seats_renderer.h"

namespace spades {

// The four seats with both stores, but no cards and no screens. The bots do not react by themselves.
class SeatsTest : public RecordsTest {
protected:
    SeatsTest() {
        LevelManager::Initialize();
        AvatarManager::Instance().Init();
        ThemesManager::Instance().Init();
        Tamsel::ToggleShowReactions(false);
        Tamsel::WatchedNil().Set(true);
        AudioManager::Instance().OnEffectPlayed.Connect(_Listener,
                                                        [this](std::string_view id) { _Sounds.emplace_back(id); });
        Node::Create("Store").Add<SpadesStore>();
        Step();
    }

    // A complaint left over at the end fails the test even if its own checks passed.
    void TearDown() override { EXPECT_THAT(_Complaints, testing::IsEmpty()); }

    static Game& CurrentGame() { return GameStore::Instance()->Game(); }
    static void StartNewGame() { Dispatcher::Dispatch(StartNewGameEvent{EGameMode::Relaxed, EGameOrigin::ColdStart}); }

    // As if a saved game were taken up, in which the player is to lead.
    void Resume(const Position& position = {.Hands = {"2D 3D", "AD 4D", "5D 6D", "7D 8D"}}) {
        StartNewGame();
        WaitForPhase(EGamePhase::PickDeck);
        // Replaces the state within the running game rather than the Game object, so a game must
        // have been started first. GameLoadedEvent then tells the listeners of the change.
        static_cast<GameState&>(CurrentGame()) = position.Build();
        CurrentGame().SetGamePhase(EGamePhase::Play);
        GameStore::Instance()->EmitChanges(GameLoadedEvent{});
        Advance(0.3);
    }

    // Tests the condition before the first frame, so none runs if it holds already, and gives up
    // after 1200. A failed ASSERT leaves just this function, not the test that called it.
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 1200 && !condition(); ++frame)
            Step();
        ASSERT_TRUE(condition());
    }

    void WaitForPhase(EGamePhase phase) {
        RunUntil([phase] { return CurrentGame().GamePhase() == phase; });
    }

    bool IsShown(std::string_view path) const { return _Seats.Part(path).IsActive(); }
    std::string TextOf(std::string_view path) const { return Label(_Seats.Part(path)).Text(); }

    // And waits for whatever that opens or closes.
    void Tap(std::string_view path, double seconds = 0.3) {
        const std::optional<Vec2> point = Probe::TapPoint(_Seats.Part(path));
        ASSERT_TRUE(point) << path;
        Probe::Press(*point);
        Probe::Release(*point);
        Advance(seconds);
    }

    // Initialised ahead of the constructor's body, so the seats exist before the managers and the
    // store are set up.
    Node _Seats = Instantiate<UISeatsRenderer>("kit", "Seats").Self();
    std::vector<std::string> _Sounds;

private:
    // Declared after _Sounds and so destroyed before it; the callback connected with this owner
    // writes to _Sounds.
    Owner _Listener;
};

} // namespace spades
