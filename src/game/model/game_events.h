#pragma once

#include "base/vec2.h"
#include "game/model/throwable.h"
#include "game/rules/bid.h"
#include "game/rules/card.h"
#include "game/rules/game_phase.h"

// The events of the running game, roughly in the order a round sends them.
namespace spades {

SPADES_ENUM(EPowerUp, MagicWand);

// Goes from the game store to its own observers, never through the dispatcher.
struct ChangeGamePhaseEvent {
    EGamePhase Phase = EGamePhase::None;
};
struct GameLoadedEvent {};
struct PauseGameEvent {
    bool Pause = false;
};

// Dealing. FirstRound holds until a round of the game has finished.
struct RoundStartedEvent {};
struct CardsCreatedEvent {};
struct CardDealStartEvent {
    bool FirstRound = false;
};
struct CardDealFinishEvent {
    bool FirstRound = false;
};

// Bidding.
struct BidAnnouncedEvent {
    int PlayerID = 0;
    spades::Bid Bid;
};
struct BidsClosedEvent {};

// Trick play. A played card is a request; it is added to the trick once the game has accepted it.
struct StartPlayerTurnEvent {
    int Player = 0;
};
struct PlayerTakingTooLongEvent {
    int PlayerID = 0;
};
struct CardPlayedEvent {
    int PlayerID = 0;
    spades::Card Card;
};
struct CardAddedToTrickEvent {
    int PlayerID = 0;
    spades::Card Card;
};
struct SpadesBrokenEvent {};
// Has the table slash the cards that this seat's spade has cut. The game does not send it at present.
struct TrumpingEvent {
    int PlayerID = 0;
};
struct TrickCollectedEvent {
    int PlayerID = 0;
};
struct NilFailedEvent {
    int PlayerID = 0;
};

// The end of a round, and of the game.
struct NilSuccessEvent {
    std::vector<int> PlayersIDs;
};
struct RoundClosedEvent {};
struct RoundStatsCalculatedEvent {};
struct RoundCompleteEvent {
    bool Won = false;
};
struct RoundAnimCompletedEvent {};
struct NextRoundEvent {};
struct GameWon {};
struct GameLost {};
// From the game store to its observers, when a developer ends the game with cards still on the table.
struct HideCardsEvent {};

// The player's aids.
struct HintClickedEvent {};
struct ShowHintCardEvent {
    spades::Card Card;
};
struct PowerUpClickedEvent {
    EPowerUp PowerUp = EPowerUp::MagicWand;
    float Delay = 0;
};
struct MagicWandUsedEvent {};

// The table. A throw has no Data until the app store has looked the item up.
struct SetTeamInfoPosEvent {
    Vec2 Position;
    int TeamID = 0;
};
struct ThrowItemEvent {
    EThrowable Throwable = EThrowable::None;
    int SourcePlayerID = 0;
    int TargetPlayerID = 0;
    std::optional<spades::Throwable> Data;
};

} // namespace spades
