/*
 * Checks which card the two kinds of bots play, rule lists and behaviour trees, first in small set
 * positions and then over thousands of dealt rounds. A bot's choice passes a legality check that
 * replaces a bad card and records a fault, so a test looks at the faults as well as the card. The
 * long runs boil all bids, cards and scores down to one number that changes when play does.
 */
#include "game/bots/rule_based_play.h"
#include "game/bots/self_play.h"
#include "support/card_table.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace spades {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Case {
    const char* Why;
    // Holds the hands by seat, then the cards on the table, the bids and the tricks taken. Unless
    // a leader is named, the first seat leads, so three cards on the table leave the turn to the
    // fourth hand.
    Position Table;
    std::string_view Expected;
};

struct CardChoice : WorldTest {
    static void Expect(SelfPlay bots, std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(bots.ChooseCard(c.Table.Build()).ToString(), c.Expected) << c.Why;
        // Without this, a wrong choice that happened to be replaced by the expected card would
        // pass.
        EXPECT_THAT(bots.Faults(), testing::IsEmpty());
    }

    SeededRandom _Random{1};
};

TEST_F(CardChoice, RuleBasedBotsFollowTheirLists) {
    // Seats opposite each other are partners. When ducking, the highest losing card goes, 8H under
    // 9H and not 3H. Against an opponent's nil the last hand throws 2D, because ruffing with 4S
    // would take over a trick that the nil bidder is winning with the ace.
    Expect(SelfPlay(),
           {
               {"cash a top side card", {{"3H AH 2C", "4H", "5H", "6H"}}, "AH"},
               {"but not into a ruff", {{"2C 3C AH", "2S", "5H", "6H"}}, "2C"},
               {"lead low to the partner's", {{"3H KH", "4H", "AH", "6H"}}, "3H"},
               {"stay off a nil partner's top suit",
                {{"2D 2C 3C 4C", "3D 5C", "9D AC", "AD 4D 6C"}, "", {3, 3, 0, 3}},
                "2D"},
               {"win as cheaply as possible when last", {{"", "", "", "7H KH AH"}, "5H 2H QH"}, "KH"},
               {"duck once the bid is made", {{"", "3H 8H AH"}, "9H", {3, 1, 3, 1}, {0, 1, 0, 1}}, "8H"},
               {"cover a nil partner", {{"", "", "3H TH AH"}, "9H 2H", {0, 3, 3, 3}}, "AH"},
               {"ruff low", {{"", "", "", "2D 4S KS"}, "AH 2H 3H"}, "4S"},
               {"leave the trick to an opponent's nil", {{"", "", "", "2D 4S"}, "AH 2H 3H", {0, 3, 3, 3}}, "2D"},
           });
}

TEST_F(CardChoice, TreeBotsTakeTheActionForTheirSituation) {
    // Several cases come in pairs that differ in one detail. The partner's 9C needs the ace while
    // the last hand holds KC, but not when it holds 3C. With the bid already made, third hand
    // plays 8C under 9C instead of taking one more trick with the ace.
    Expect(SelfPlay(ShippedBotTree()),
           {
               {"lead low from the first longest suit", {{"2D 3D 5C 6C 7C 4H 8H 9H"}}, "5C"},
               {"lead a sure winner over a nil partner", {{"2C KH AH", "", "3H"}, "", {3, 3, 0, 3}}, "KH"},
               {"lead low on a nil", {{"9C 4H 8H", "", "2H 3H"}, "", {0, 3, 3, 3}}, "4H"},
               {"second hand wins cheaply", {{"", "2C 7C KC"}, "5C"}, "7C"},
               {"third hand prefers a sure winner", {{"", "", "2C TC AC"}, "5C 9C"}, "AC"},
               {"third hand avoids bags", {{"", "", "2C 8C AC"}, "5C 9C", {1, 3, 1, 3}, {1, 0, 1, 0}}, "8C"},
               {"third hand guards the partner's card", {{"", "", "2C AC", "KC"}, "9C 5C"}, "AC"},
               {"unless it is safe", {{"", "", "2C AC", "3C"}, "9C 5C"}, "2C"},
               {"last hand stays under the partner", {{"", "", "", "3C 8C AC"}, "5C 9C 2C"}, "3C"},
               {"a nil plays just under", {{"", "2D TD KD"}, "QD", {3, 0, 3, 3}}, "TD"},
               {"a nil dumps its highest side card", {{"", "KC 3H AS"}, "QD", {3, 0, 3, 3}}, "KC"},
               {"ruff to save a nil partner", {{"", "", "", "6H 2S"}, "3D 9D 4D", {3, 0, 3, 3}}, "2S"},
               {"play low before an opponent's nil", {{"", "2C 7C KC"}, "5C", {3, 3, 0, 3}}, "2C"},
               {"but win once that nil has played", {{"", "", "", "2C KC"}, "3C 4C 9C", {0, 3, 3, 3}}, "KC"},
           });
}

TEST_F(CardChoice, AnIllegalCardIsReportedAndReplaced) {
    // The last resort of the lead rules reaches for a spade before spades are open.
    const GameState game =
        Position{{"AH 2S 3S", "4S 5S 6S 7S", "8S 9S TS", "JS QS KS AS"}, "", {0, 3, 3, 3}, {1}}.Build();
    // Spades are not broken, which leaves AH as the one legal lead and makes the replacement
    // certain.
    const BotChoice choice = ChooseRuleBasedPlay(game, HumanSeat, _Random);
    EXPECT_EQ(choice.Card, CardOf("AH"));
    EXPECT_THAT(choice.Faults, ElementsAre(HasSubstr("Illegal card 2S")));

    // The hint names the list that failed.
    EXPECT_THAT(ChooseRuleBasedHint(game, _Random).Faults,
                ElementsAre("[Game] ShowHint.GetPlayForEmptyTrick - Illegal card 2S."));
    // The human has the turn but holds no card, so no index can be valid. That has to end in a
    // fault and not in a read past the hand.
    const GameState emptyHanded = Position{.Trick = "9H", .Leader = RightSeat}.Build();
    EXPECT_THAT(ChooseRuleBasedHint(emptyHanded, _Random).Faults,
                ElementsAre("[Game] ShowHint.GetPlayForOngoingTrick - CardIndex out of bounds."));

    const GameState following = Position{{"", "2D 3D 4D 5C 6C 7H 2S"}, "9H"}.Build();
    // Index 7 is one past the end of seven cards. 7H is the only heart and so the only card that
    // can follow 9H.
    const BotChoice outside = CheckedChoice(following, LeftSeat, 7, "Test", _Random);
    EXPECT_EQ(outside.Card, CardOf("7H"));
    EXPECT_THAT(outside.Faults, ElementsAre("Test - CardIndex out of bounds."));
}

TEST_F(CardChoice, ATreeThinksForItsTimeAndNeverLeavesASeatWithoutACard) {
    // The action for the last hand is wired to a seat that plays second, so it fails. The seat
    // still has to get a legal card, which is 7H.
    const auto miswired = FromJson<BehaviourGraph>(R"({"Type": "Sequence", "Children": [
        {"Type": "Wait", "Bind": {"Seconds": "WaitTime"}},
        {"Name": "MakeLastPlay", "Bind": {"MyPlayerID": "PlayerID"}}]})");
    const GameState game = Position{{"", "2D 7H"}, "9H"}.Build();
    BotTree tree(miswired, LeftSeat);
    tree.Restart(1, false);
    // The tree waits for the one second given to Restart: 0.6 is too short, and 1.2 in total is
    // enough.
    EXPECT_FALSE(tree.Step(0.6f, game, _Random));
    const BotChoice choice = tree.Step(0.6f, game, _Random).value();
    EXPECT_EQ(choice.Card, CardOf("7H"));
    EXPECT_THAT(choice.Faults, testing::Contains("[AI] MakeLastPlay - Illegal action."));
    // After its choice the tree stays silent, however much time passes, until it is restarted.
    EXPECT_FALSE(tree.Step(5, game, _Random));

    // An unknown action is refused when the tree is built, not in the middle of a game.
    EXPECT_ANY_THROW(BotTree(FromJson<BehaviourGraph>(R"({"Name": "Cheat"})"), LeftSeat));
}

// The rules of play once more, on the plain list of cards.
bool MayPlay(const GameState& game, Card card) {
    const Hand& hand = game.CurrentPlayer().Hand;
    const Trick& trick = game.CurrentTrick();
    if (!hand.HasCard(card))
        return false;
    // Any suit may be thrown, spades included, once the hand has none of the suit led.
    if (!trick.IsEmpty())
        return card.Suit() == trick.LeadCard().Suit() || !hand.HasCardOfSameSuit(trick.LeadCard().Suit());
    // A spade may be led before spades are broken if the hand holds nothing else.
    return !card.IsSpade() || game.SpadesBroken() || hand.GetSuitCount(ECardSuit::Spades) == hand.GetSize();
}

// Plays every seed, and gives a hash of all the bids, cards and scores.
std::uint32_t SignatureOf(SelfPlay& bots, bool sortHigh) {
    std::uint32_t signature = 0;
    // The multiplication makes the order count as well as the values. Unsigned arithmetic wraps by
    // definition, so overflow and negative scores give the same result everywhere.
    const auto mix = [&](int value) { signature = signature * 1'000'003 + static_cast<std::uint32_t>(value); };
    for (int seed = 1; seed <= 5000; ++seed) {
        // Two of every three seeds play with the sandbag penalty, so both rules are covered.
        GameState game({.SandbagPenalty = seed % 3 > 0});
        game.StartRound(NextSeat(seed), seed, sortHigh);
        game.DealCards();
        SelfPlay::PlaceBids(game);
        while (!game.RoundFinished()) {
            const Card card = bots.ChooseCard(game);
            // Checked before the card is played, while the hand and the trick are still those the
            // bot saw. The throw names the seed, so the deal can be repeated.
            if (!MayPlay(game, card))
                throw Error("Illegal " + card.ToString() + " in seed " + std::to_string(seed));
            mix(card.ID());
            game.PlayCard(game.CurrentPlayerId(), card);
            SelfPlay::SettleTrick(game);
        }
        EXPECT_EQ(game.Team1().Tricks() + game.Team2().Tricks(), HandSize) << seed;
        for (const Team* team : {&game.Team1(), &game.Team2()}) {
            mix(team->Bids());
            mix(team->GameStats().Score);
        }
    }
    return signature;
}

// A signature changes whenever play does. If that was meant, note the new one and run `spades-seeds tables`.
TEST_F(CardChoice, TreeBotsPlayEverySeedLegallyAndAsBefore) {
    SelfPlay bots(ShippedBotTree());
    EXPECT_EQ(SignatureOf(bots, false), 339647932u);
    EXPECT_EQ(SignatureOf(bots, true), 4087851173u);
    // Covers both runs above, since the same bots gathered the faults.
    EXPECT_THAT(bots.Faults(), testing::IsEmpty());
}

TEST_F(CardChoice, RuleBasedBotsPlayEverySeedLegallyAndAsBefore) {
    SelfPlay bots;
    EXPECT_EQ(SignatureOf(bots, false), 944800228u);
    EXPECT_EQ(SignatureOf(bots, true), 3928901146u);
    // Unlike the trees, these bots may pick an illegal card, which is replaced before it is
    // played. Any other kind of fault fails.
    EXPECT_THAT(bots.Faults(), testing::Each(HasSubstr("Illegal card")));
}

} // namespace
} // namespace spades
