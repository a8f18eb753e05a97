/*
 * Asks single reaction triggers what a bot of a given seat and personality would attempt, with no
 * clock, chance or events involved. Game states come from compact positions or scored rounds,
 * AnswerOf turns the attempts into one line of text, and the tests compare that line. An empty
 * line means that the bot has no reason to react.
 */
#include "base/text.h"
#include "game/reactions/reaction_trigger.h"
#include "support/card_table.h"

#include <gtest/gtest.h>

namespace spades {
namespace {

using enum EPersonalityType;

// The attempts as text: a rule's name, and for a throw the seats it may hit.
std::string AnswerOf(std::string_view trigger, const GameState& game, int bot, EPersonalityType personality) {
    // Takes the first trigger whose name begins with the given text, and that text must match one,
    // since the result is used directly.
    const auto found = std::ranges::find_if(ReactionTriggers(), [&](auto& t) { return t.Name.starts_with(trigger); });
    const ReactionAnswers answers = found->Answer(SeatView(game, bot));
    std::vector<std::string> attempts;
    // Two targets for one rule give "Throw_Bad_5 3 1", an emoji gives just the rule's name, and
    // commas separate attempts. The order of rules and seats therefore matters to the comparison.
    for (const ReactionAttempt& attempt : answers.For(personality)) {
        attempts.emplace_back(attempt.Rule);
        for (int seat : attempt.Targets)
            attempts.back() += " " + std::to_string(seat);
    }
    return Join(attempts, ", ");
}

// Cards in a trick belong to seats 1 to 4 in order. In "9H 2H AH 2S" seat 4 trumps the ace of seat
// 3: seat 2 cheers its partner and may throw at seat 3, seat 3 may throw at seat 4, and seat 4
// itself stays quiet.
TEST(ReactionTriggers, JudgeTheTrickJustPlayed) {
    struct Case {
        std::string_view Trigger;
        Position Table;
        int Bot;
        EPersonalityType Personality;
        std::string_view Answer;
    };
    // Bids and tricks are listed by seat, and partners' numbers count together. In TeamFailsBid
    // seats 2 and 4 bid 3 + 3 and have 3 tricks: with two cards left they cannot make it, with
    // three they still can. TeamMetBids wants the exact sum: 4 + 3 bid and 5 + 2 taken is
    // answered, 5 + 3 is not.
    const Case cases[] = {
        {"LastPlayerTrumps", {{}, "9H 2H AH 2S"}, 2, Competitive, "Show_Sun_20, Throw_Bad_15 3"},
        {"LastPlayerTrumps", {{}, "9H 2H AH 2S"}, 3, Competitive, "Throw_Bad_15 4"},
        {"LastPlayerTrumps", {{}, "9H 2H AH 2S"}, 4, Competitive, ""},
        {"LastPlayerTrumps", {{}, "9H 2H 2S 3S"}, 3, Competitive, ""},
        {"TrumpHighCard", {{}, "AS QS 2S 3S"}, 3, Playful, "Show_Smile_Joke_20, Throw_Rose_15 2"},
        {"TrumpHighCard", {{}, "AS TS KS 3S"}, 3, Playful, ""},
        {"NilBusted", {{}, "9H 2H 3H 4H", {0, 3, 3, 3}, {1}}, 3, Competitive, "Throw_Bad_20 1"},
        {"NilBusted", {{}, "9H 2H 3H 4H", {0, 3, 3, 3}, {1}}, 2, Reserved, "Throw_Bad_5 1"},
        {"NilBusted", {{}, "2H 9H 3H 4H", {3, 0, 3, 3}, {0, 1}}, 2, Reserved, ""},
        {"TeamFailsBid", {{"2H 3H"}, "", {3, 3, 3, 3}, {0, 3}}, 2, Friendly, "Show_Bad_Sad_30"},
        {"TeamFailsBid", {{"2H 3H 4H"}, "", {3, 3, 3, 3}, {0, 3}}, 2, Friendly, ""},
        {"TeamMetBids", {{}, "", {3, 4, 3, 3}, {3, 5, 3, 2}}, 2, Reserved, "Show_Love_Smile_Joy_30"},
        {"TeamMetBids", {{}, "", {3, 4, 3, 3}, {3, 5, 2, 3}}, 2, Reserved, ""},
        // A wasted queen, an uncovered nil, a ruff of the partner's winner, a needless ace, and a sound trick.
        {"BadPlay", {{"", "2S"}, "AS QS 3S 4S"}, 4, Competitive, "Throw_Bad_15 2"},
        {"BadPlay", {{"", "", "AH"}, "9H 2H 3H 4H", {0, 3, 3, 3}}, 3, Competitive, "Throw_Bad_15 1"},
        {"BadPlay", {{"", "", "", "2D"}, "2H 9H 3H KS"}, 2, Friendly, "Show_Bad_Sad_15"},
        {"BadPlay", {{"", "", "", "2S KS"}, "9S 3S 4S AS"}, 3, Reserved, "Show_Rofl_Joke_5"},
        {"BadPlay", {{"", "KS"}, "AS QS 3S 4S"}, 4, Playful, ""},
        {"WinningBig", {{}, "", {3, 3, 3, 3}, {6}}, 3, Competitive, "Show_Sun_Joke_15"},
        {"WinningBig", {{}, "", {3, 3, 3, 3}, {6}}, 2, Competitive, ""},
        {"WinningBig", {{}, "", {3, 3, 3, 3}, {6}}, 2, Reserved, "Throw_Bad_5 3 1"},
        {"WinningBig", {{}, "", {3, 3, 3, 3}, {5}}, 3, Competitive, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerOf(c.Trigger, c.Table.Build(), c.Bot, c.Personality), c.Answer)
            << c.Trigger << ' ' << c.Table.Trick << " seen from " << c.Bot;
}

TEST(ReactionTriggers, RememberTheRoundsSoFar) {
    GameState game;
    // Asked with none, one and two rounds scored, both triggers are silent; a third round in a row
    // makes them answer.
    for (int round = 1; round <= 3; ++round) {
        EXPECT_EQ(AnswerOf("LosingRounds", game, 2, Competitive), "");
        EXPECT_EQ(AnswerOf("WinningRounds", game, 3, Friendly), "");
        // Team 1 bids 8 and takes 8, while team 2 bids 6 and takes only 5.
        ScoreRound(game, {4, 3, 4, 3}, {4, 3, 4, 2});
    }
    EXPECT_EQ(AnswerOf("LosingRounds", game, 2, Competitive), "Throw_Bad_20 4");
    EXPECT_EQ(AnswerOf("LosingRounds", game, 4, Competitive), "Throw_Bad_25 1 3");
    EXPECT_EQ(AnswerOf("WinningRounds", game, 3, Friendly), "Show_Love_Smile_Joy_15");
    EXPECT_EQ(AnswerOf("BigScore", game, 2, Friendly), "");

    // Team 1 makes its bid but is outscored.
    ScoreRound(game, {3, 4, 3, 3}, {3, 4, 3, 3});
    EXPECT_EQ(AnswerOf("LosingRounds", game, 2, Competitive), "");
    EXPECT_EQ(AnswerOf("WinningRounds", game, 3, Friendly), "");
    EXPECT_EQ(AnswerOf("BigScore", game, 2, Friendly), "Show_Love_Joy_20, Throw_Rose_15 4");
    EXPECT_EQ(AnswerOf("BigScore", game, 4, Friendly), "Show_Love_Joy_20");

    // The first pass asks with five rounds scored, the second with six. The same kind of round
    // precedes both, so only the round number can explain the different answers.
    for (std::string_view inTheSixthRoundOnly : {"Throw_Bad_5 1", ""}) {
        ScoreRound(game, {2, 3, 3, 3}, {5, 3, 3, 2});
        EXPECT_EQ(AnswerOf("VeryBad", game, 2, Reserved), inTheSixthRoundOnly);
    }
}

TEST(ReactionTriggers, AnswerAThrowDuringTheSameTrick) {
    GameState game;
    game.RecordThrow(1, 2, EThrowable::Rose, 0);
    // Seat 2 got a rose and seat 4 a tomato, so seat 3 has nothing to return, and whether a rose
    // is returned depends on the personality.
    game.RecordThrow(1, 4, EThrowable::Tomato, 0);
    EXPECT_EQ(AnswerOf("ThrowBack", game, 2, Competitive), "");
    EXPECT_EQ(AnswerOf("ThrowBack", game, 2, Friendly), "Throw_Rose_15 1");
    EXPECT_EQ(AnswerOf("ThrowBack", game, 3, Playful), "");
    EXPECT_EQ(AnswerOf("ThrowBack", game, 4, Playful), "Throw_Tomato_15 1");
    // Once the trick is counted the throw belongs to an earlier one, and the same question gets no
    // answer.
    game.CountTrick();
    EXPECT_EQ(AnswerOf("ThrowBack", game, 4, Playful), "");
}

} // namespace
} // namespace spades
