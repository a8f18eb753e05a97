#pragma once

#include "app/store/spades_store.h"
#include "game/flow/game_store.h"
#include "support/records_test.h"
#include "ui/model/navigation_events.h"
#include "ui/model/ui_message_data.h"

namespace spades {

// Stands in for the screens and the table. It notes what the app store passes on, deals at once, takes the suggested
// bid and plays the first legal card.
class Onlooker : public IObserver, public Owner {
public:
    void Refresh(IFluxEvent event) override;

    // What was passed on since the last call: "UIBidScreen@110" for a push, "back to UIGameScreen" for a pop, and a
    // word or two for any other event.
    std::vector<std::string> Heard() { return std::exchange(_Heard, {}); }

    bool Plays = true;
    // The last that was opened.
    UIMessageData Dialog;

private:
    struct Table : IObserver, Owner {
        explicit Table(const bool& plays) : Plays(plays) {}
        void Refresh(IFluxEvent event) override;

        const bool& Plays;
    };

    void OnPush(const PushScreenEvent& push);

    Table _Table{Plays};
    std::vector<std::string> _Heard;
};

// A test of the app store with the managers it calls, and no screens.
class AppStore : public RecordsTest {
protected:
    AppStore() { StartStore(); }

    // What start-up does between loading the records and handing over.
    static void StartStore();
    void StartGame(EGameMode mode = EGameMode::Relaxed);
    // Throws when it does not come true in an hour of game time.
    void RunUntil(const std::function<bool()>& done);
    void RunToHumanTurn();

    static SpadesStore& Store() { return *SpadesStore::Instance(); }
    static Game& TheGame() { return GameStore::Instance()->Game(); }
    static Onlooker& Screens() { return World::Get<Onlooker>(); }
    static int Diamonds() { return Tamsel::Diamonds().Value(); }
};

} // namespace spades
