/*
 * Turns short texts into cards, hands and whole game states, so that a test can write a position
 * down instead of playing up to it. Build and ScoreRound both start a real round and then
 * overwrite its bids and tricks.
 */
#include "support/card_table.h"

#include "base/text.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "game/bots/bot_tree.h"

#include <ostream>

namespace spades {
namespace {

void SetBidsAndTricks(GameState& game, std::array<int, SeatCount> bids, std::array<int, SeatCount> tricks) {
    for (int seat : AllSeats) {
        game.EditPlayer(seat).Bid = Bid(bids[seat - 1]);
        game.EditPlayer(seat).TricksWon = tricks[seat - 1];
    }
}

} // namespace

Card CardOf(std::string_view text) {
    // The rank comes first, then the suit, and the index of each letter is its enum value.
    return {ECardSuit(Card::Suits.find(text.at(1))), ECardRank(Card::Ranks.find(text.at(0)))};
}

Hand HandOf(std::string_view text) {
    CardList cards;
    for (const std::string& word : Split(text, ' '))
        if (!word.empty())
            cards.push_back(CardOf(word));
    return Hand(cards);
}

void PrintTo(const Card& card, std::ostream* out) {
    *out << card.ToString();
}

GameState Position::Build() const {
    GameState game(Options);
    game.StartRound(Leader, 1, false);
    SetBidsAndTricks(game, Bids, Tricks);
    const Hand played = HandOf(Trick);
    for (Card card : played.Cards()) {
        // The card becomes the whole hand of the seat whose turn it is, so PlayCard takes it from
        // a hand that holds it.
        game.EditPlayer(game.CurrentPlayerId()).Hand = Hand(CardList{card});
        game.PlayCard(game.CurrentPlayerId(), card);
    }
    // The loop above replaced hands, so the real ones go in last.
    for (int seat : AllSeats)
        game.EditPlayer(seat).Hand = HandOf(Hands[seat - 1]);
    return game;
}

const Round& ScoreRound(GameState& game, std::array<int, SeatCount> bids, std::array<int, SeatCount> tricks) {
    game.StartRound(HumanSeat, 1, false);
    SetBidsAndTricks(game, bids, tricks);
    return game.EndRound();
}

BehaviourGraph ShippedBotTree() {
    return LoadData<BehaviourGraph>(DataConstants::GameBundle, BotTree::AssetName);
}

} // namespace spades
