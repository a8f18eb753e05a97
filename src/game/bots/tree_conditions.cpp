/*
 * Supplies the yes-or-no questions a behaviour tree can ask about the trick and the nils, as a
 * table of names and functions that BotTree turns into leaves. Functions that use the asking seat
 * check it with IsSeat before they look up a player or partner.
 */
#include "game/bots/tree_conditions.h"

namespace spades {
namespace {

int WinningSeat(const GameState& game) {
    return game.CurrentTrick().GetCurrentWinnerId().PlayerID;
}

// Compares only the number of cards in the trick, so PlaysAfter<2> holds for a third seat; it does
// not check whose turn it is.
template <int CardsPlayed>
bool PlaysAfter(const GameState& game, int me) {
    return IsSeat(me) && game.CurrentTrick().CardsPlayed() == CardsPlayed;
}

bool IsNil(const GameState& game, int seat) {
    return IsSeat(seat) && game.GetPlayer(seat).HasUnbrokenNil();
}

bool NextPlayerIsNil(const GameState& game, int me) {
    return IsSeat(me) && IsNil(game, NextSeat(me));
}

bool CurrentWinnerIsNil(const GameState& game, int /*me*/) {
    return IsNil(game, WinningSeat(game));
}

// Danger means the partner's card is winning the trick at this moment.
bool PartnerIsNilAndInDanger(const GameState& game, int me) {
    return IsSeat(me) && WinningSeat(game) == PartnerOf(me) && IsNil(game, PartnerOf(me));
}

bool TeamIsWinning(const GameState& game, int me) {
    // The empty test comes first because a trick without cards has no winner to compare.
    return IsSeat(me) && !game.CurrentTrick().IsEmpty() && TeamIdOf(WinningSeat(game)) == TeamIdOf(me);
}

constexpr TreeCondition kConditions[] = {
    {"IAmFirstPlayer", PlaysAfter<0>},
    {"IAmSecondPlayer", PlaysAfter<1>},
    {"IAmThirdPlayer", PlaysAfter<2>},
    {"IAmLastPlayer", PlaysAfter<3>},
    {"IAmNil", IsNil},
    {"NextPlayerIsNil", NextPlayerIsNil},
    {"PartnerIsNilAndInDanger", PartnerIsNilAndInDanger},
    {"CurrentWinnerIsNil", CurrentWinnerIsNil},
    {"TeamIsWinning", TeamIsWinning},
};

} // namespace

std::span<const TreeCondition> TreeConditions() {
    return kConditions;
}

} // namespace spades
