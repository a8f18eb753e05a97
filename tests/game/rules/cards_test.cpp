/*
 * Pins down the rules of cards: what a seed deals, how cards are written to JSON, what a hand
 * offers the bots, who wins a trick and which plays are legal. The expected values are spelled out
 * by hand, in short card names such as "TH" for the ten of hearts. The deal and JSON tests guard
 * stored data, so a failure there means that existing seeds or saves would be read differently.
 */
#include "base/seeded_random.h"
#include "support/card_table.h"

#include <gtest/gtest.h>

namespace spades {
namespace {

// Stored seeds name deals, so none of this may ever change.
TEST(Deck, DealsTheSameCardsFromASeedForEver) {
    // The generator is checked apart from the deal, so a failure shows which of the two has
    // changed.
    SeededRandom random(0);
    for (int draw : {1559595546, 1755192844, 1649316166})
        EXPECT_EQ(random.Next(), draw);

    // The flag changes only the order within each suit; the thirteen cards and the order of suits
    // stay the same.
    const std::pair<bool, std::string_view> firstHands[] = {{false, "2D 3D 5D 7D AD 2C 7C 4H 8H TH JH 2S AS"},
                                                            {true, "AD 7D 5D 3D 2D 7C 2C JH TH 8H 4H AS 2S"}};
    for (const auto& [highFirst, hand] : firstHands) {
        GameState game;
        game.StartRound(LeftSeat, 1, highFirst);
        game.DealCards();
        EXPECT_EQ(game.GetPlayer(LeftSeat).Hand.ToString(), hand);
        // Seat 2 leads, so seats 2, 3, 4 and 1 come in that order and the human is fourth.
        EXPECT_EQ(game.GetPlayer(HumanSeat).Order, 4);
        EXPECT_EQ(game.CardsInHands(), DeckSize);
        // The cards of this round are already out, so a second deal must throw instead of adding
        // to the hands.
        EXPECT_ANY_THROW(game.DealCards());
    }
}

struct CardHolder {
    int Before = 5;
    Card Held = Card(12);
    std::optional<Card> None;
    SPADES_RECORD(Before, Held, None)
};

// A saved game holds its cards in these words, and every save file ever written depends on them.
TEST(Card, IsWrittenInTheStoredWordsWhetherInTheDeckOrNot) {
    // For a card of the deck the id is four times the rank plus the suit: the ten of hearts is 8 *
    // 4 + 1 = 33. The damaged cards break this, as id 7 would be suit 3 and rank 1, but all three
    // numbers must be kept as they were read.
    const std::pair<std::vector<Card>, std::string_view> cases[] = {
        {{Card(0)}, R"([{"_ID":0,"_Suit":0,"_Rank":0}])"},
        {{Card(51), Card(ECardSuit::Hearts, ECardRank::Ten)},
         R"([{"_ID":51,"_Suit":3,"_Rank":12},{"_ID":33,"_Suit":1,"_Rank":8}])"},
        // Read from a damaged file: an id that names another card, and a suit and an id in no deck.
        {{Card(7, ECardSuit::Hearts, ECardRank::Two), Card(-3, ECardSuit(9), ECardRank::Ace), Card(2)},
         R"([{"_ID":7,"_Suit":1,"_Rank":0},{"_ID":-3,"_Suit":9,"_Rank":12},{"_ID":2,"_Suit":2,"_Rank":0}])"},
    };
    for (const auto& [cards, text] : cases) {
        EXPECT_EQ(ToJson(cards), text);
        EXPECT_EQ(FromJson<std::vector<Card>>(text), cards);
    }
    // Members are written in the order they are listed in the record, and an empty optional
    // becomes null.
    EXPECT_EQ(ToJson(CardHolder()), R"({"Before":5,"Held":{"_ID":12,"_Suit":0,"_Rank":3},"None":null})");
}

TEST(Hand, FindsTheCardsTheBotsAskFor) {
    using Query = int (Hand::*)(Card) const;
    // Against JC, "4C 9C KC" gives 9C, the highest club that stays below it. With no club, "2D QH
    // AS" gives up the queen and keeps the spade.
    constexpr Query under = &Hand::GetIndexOfHighestLowestPossibleCardOfSuit;
    // Against TC, "4C QC KC" gives QC, the cheapest club that wins, and "4C 5C" gives its lowest.
    // With no club the lowest spade trumps, so "2D AS 5S" gives index 2; -1 means that no card
    // fits.
    constexpr Query over = &Hand::GetIndexOfHighEnoughCardOfSuit;
    // The suit of the given card comes first: against TC, "2D KC 4C" gives 4C although 2D is
    // lower. Against TD, with no diamond, "5S 9H 3C" gives 3C.
    constexpr Query lowest = &Hand::GetIndexOfLowestCardOverall;
    const std::tuple<Query, std::string_view, std::string_view, int> cases[] = {
        {under, "2D 9D 4C KC 3H QH 5S AS", "JC", 2},
        {under, "4C 9C KC", "JC", 1},
        {under, "9D 2D KC 4C QH 3H AS 5S", "QC", 2},
        {under, "2D QH AS", "JC", 1},
        {under, "2S AS", "JC", 0},
        {over, "4C QC KC", "TC", 1},
        {over, "4C 5C", "TC", 0},
        {over, "2D AS 5S", "TC", 2},
        {over, "2D AH", "TS", -1},
        {lowest, "2D KC 4C", "TC", 2},
        {lowest, "5S 9H 3C", "TD", 2},
        {lowest, "AS 2S", "TD", 0},
    };
    for (const auto& [query, hand, card, index] : cases)
        EXPECT_EQ((HandOf(hand).*query)(CardOf(card)), index) << hand << " against " << card;

    // A spade outranks every plain card, so 2S at index 2 is chosen over KD.
    EXPECT_EQ(HandOf("3D KD 2S 9S").GetIndexOfHighestCardOverall(), 2);
    EXPECT_EQ(HandOf("3D KD 2H").GetIndexOfHighestCardOverall(), 1);
    EXPECT_FALSE(HandOf("KS 2H").CanBeatCard(CardOf("QS"), false));
    EXPECT_TRUE(HandOf("KS 2H").CanBeatCard(CardOf("QS"), true));
    EXPECT_TRUE(HandOf("2S 3C").CanBeatCard(CardOf("QH"), false));
}

TEST(Trick, GoesToTheHighestSpadeOrElseTheHighestOfTheLedSuit) {
    // Suits other than the led one and spades cannot win: in "TH AD JH 2H" the ace of diamonds
    // loses and seat 3 takes the trick with JH.
    const std::pair<std::string_view, int> cases[] = {
        {"TH AH 2S KS", 4}, {"5S AH AD AC", 1}, {"TH AD JH 2H", 3}, {"AH 2S KH QH", 2}};
    for (const auto& [cards, winner] : cases)
        EXPECT_EQ(Position{.Trick = cards}.Build().CurrentTrick().Winner(), winner) << cards;

    // A trick still in progress already has a leader, here seat 2 with AH.
    const Trick unfinished = Position{.Trick = "TH AH 2H"}.Build().CurrentTrick();
    EXPECT_FALSE(unfinished.IsComplete());
    EXPECT_EQ(unfinished.GetCurrentWinnerId().PlayerID, 2);
}

TEST(LegalPlays, FollowSuitAndKeepSpadesBackUntilOneIsPlayed) {
    // Whether spades are open is read from the hands. With all 13 still held, a leader with "2H 2S
    // 3S" may play only 2H; once AS is missing, all three are legal. A hand of nothing but spades
    // may lead them anyway, and a player without the led suit may play anything.
    const std::pair<Position, std::string_view> cases[] = {
        {{{"2H 2S 3S", "4S 5S 6S 7S", "8S 9S TS", "JS QS KS AS"}}, "2H"},
        {{{"2S 3S", "4S 5S 6S 7S", "8S 9S TS", "JS QS KS AS"}}, "2S 3S"},
        {{{"2H 2S 3S", "4S 5S 6S 7S", "8S 9S TS", "JS QS KS"}}, "2H 2S 3S"},
        {{{"", "2D 3H KH 2S"}, "9H"}, "3H KH"},
        {{{"", "2D 2S", "3S 4S 5S 6S 7S 8S", "9S TS JS QS KS AS"}, "9H"}, "2D 2S"},
    };
    for (const auto& [position, legal] : cases) {
        const GameState game = position.Build();
        EXPECT_EQ(Hand(game.LegalPlays(game.CurrentPlayerId())).ToString(), legal);
    }
}

} // namespace
} // namespace spades
