/*
 * Runs ReactionManager against a store that forwards each event to its observers and writes down
 * every emoji and throw. A test dispatches a game event, lets simulated time pass and reads what
 * the bots sent back. Rules with a chance of 1 remove the luck, so that timing, resets and
 * switching off can be checked exactly; the last test rolls the shipped rules instead.
 */
#include "app/model/app_events.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/flux/store.h"
#include "game/model/game_events.h"
#include "game/reactions/reaction_manager.h"
#include "support/card_table.h"
#include "support/world_test.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Passes every event on, and notes the reactions.
struct ListeningStore : ObservedStore {
    int StoreID() const override { return StoreIDs::Spades; }
    void OnDispatch(IFluxEvent event) override {
        if (const auto* shown = event.As<ShowPlayerEmojiEvent>())
            Heard.push_back(Format("{0} {1}", shown->Emoji.PlayerID, shown->Emoji.Emoji));
        if (const auto* item = event.As<ThrowItemEvent>())
            Heard.push_back(Format("{0} {1} {2}", item->SourcePlayerID, item->Throwable, item->TargetPlayerID));
        EmitChanges(event);
    }

    std::vector<std::string> Heard;
};

struct Reactions : WorldTest {
    // Starts later than one full cooldown, so that no bot counts as resting when a test begins.
    Reactions() {
        Dispatcher::RegisterStore(&_Store);
        Advance(ReactionManager::kBotCooldown + 1);
    }

    // What the bots answer to the event.
    std::vector<std::string> After(IFluxEvent event) {
        Dispatcher::Dispatch(event);
        // An answer must take more than 0.65 seconds and arrive by 1.05. Each call therefore moves
        // the clock by 1.05 seconds, which the tests below add to their own waits.
        Advance(0.65);
        EXPECT_THAT(_Store.Heard, IsEmpty());
        Advance(0.4);
        // Emptying the list leaves the next call with only its own answers.
        return std::exchange(_Store.Heard, {});
    }

    static ReactionRuleSet Always(std::string rule) { return {{{rule, {.Chance = 1, .Emojis = {EEmoji::Sad}}}}}; }

    ListeningStore _Store;
    // Only team 1 has made its bid exactly, and only team 1 can no longer make it, so seat 3 alone has a reason to
    // react.
    const GameState _BidMet = Position{{}, "2H 3H 4H 5H", {3, 1, 3, 1}, {3, 4, 3, 3}}.Build();
    // All 13 tricks are gone. Team 1 bid 5 + 5 and took 3 + 3, four short, while team 2 bid 1 + 1
    // and took 4 + 3.
    const GameState _BidFailed = Position{{}, "2H 3H 4H 5H", {5, 1, 5, 1}, {3, 4, 3, 3}}.Build();
};

TEST_F(Reactions, ABotThatHasReactedRestsForAWhile) {
    const ReactionManager manager(_BidMet, true, Always("Show_Love_Smile_Joy_30"));
    EXPECT_THAT(After(RoundStatsCalculatedEvent{}), ElementsAre("3 Sad"));
    // The second event comes 13.05 seconds after the first and finds the bot resting; the third,
    // at 16.1 seconds, is answered.
    Advance(12);
    EXPECT_THAT(After(RoundStatsCalculatedEvent{}), IsEmpty());
    Advance(2);
    EXPECT_THAT(After(RoundStatsCalculatedEvent{}), ElementsAre("3 Sad"));
}

TEST_F(Reactions, OneBotsReactionSilencesTheOthersForSixSeconds) {
    GameState game;
    const ReactionRule egg{.Chance = 1, .Throwables = {EThrowable::Egg}};
    const ReactionRule rose{.Chance = 1, .Throwables = {EThrowable::Rose}};
    const ReactionManager manager(
        game, true, {{{"Throw_Bad_15", egg}, {"Throw_Egg_5", egg}, {"Throw_Rose_15", rose}, {"Throw_Rose_5", rose}}});
    // Throws what the bot's personality will return, a rose for a friendly one and an egg for the
    // others, and gives back the expected line, such as "2 Egg 1" for seat 2 hitting seat 1.
    const auto provoke = [&](int bot) {
        const bool friendly = manager.Debug_GetBotPersonality(bot) == EPersonalityType::Friendly;
        game.RecordThrow(HumanSeat, bot, friendly ? EThrowable::Rose : EThrowable::Egg, 0);
        return Format("{0} {1} 1", bot, friendly ? "Rose" : "Egg");
    };
    const auto answers = [&] {
        // Goes straight to the observers, past OnDispatch, so the prompting event itself is not
        // noted among the answers. The throw to answer is already in the game's record.
        _Store.EmitChanges(ThrowItemEvent{});
        Advance(1.05);
        return std::exchange(_Store.Heard, {});
    };
    const std::string first = provoke(LeftSeat);
    EXPECT_THAT(answers(), ElementsAre(first));
    const std::string second = provoke(RightSeat);
    // The next event comes 5.05 seconds after the first and is ignored; the one after it, at 6.1
    // seconds, is answered.
    Advance(4);
    EXPECT_THAT(answers(), IsEmpty());
    EXPECT_THAT(answers(), ElementsAre(second));
}

TEST_F(Reactions, ATriggerWaitsForItsResetEvent) {
    const ReactionManager manager(_BidFailed, true, Always("Show_Bad_Sad_30"));
    EXPECT_THAT(After(TrickCollectedEvent{}), ElementsAre("3 Sad"));
    // Twenty seconds outlast the bot's rest, so the silence that follows comes from the trigger
    // alone.
    Advance(20);
    EXPECT_THAT(After(TrickCollectedEvent{}), IsEmpty());
    After(RoundStatsCalculatedEvent{});
    EXPECT_THAT(After(TrickCollectedEvent{}), ElementsAre("3 Sad"));
}

TEST_F(Reactions, StopWhenSwitchedOffOrReleased) {
    const ReactionManager switchedOff(_BidMet, true, Always("Show_Love_Smile_Joy_30"));
    Dispatcher::Dispatch(ChangeConfigSettingEvent{ESetting::ShowReactions, false});
    // Made after the setting event, so this manager is still switched on and only Release can
    // silence it. The release comes before the 0.65 seconds an answer needs at least.
    ReactionManager released(_BidMet, true, Always("Show_Love_Smile_Joy_30"));
    Dispatcher::Dispatch(RoundStatsCalculatedEvent{});
    released.Release();
    Advance(20);
    EXPECT_THAT(After(RoundStatsCalculatedEvent{}), IsEmpty());
}

TEST_F(Reactions, EveryShippedRuleIsOfItsKindAndAsLikelyAsItsNameSays) {
    const auto rules = LoadData<ReactionRuleSet>("game", ReactionRuleSet::kAssetName);
    EXPECT_EQ(rules.Rules.Count(), 39);
    SeededRandom random(1);
    for (const std::string& name : rules.Rules.Keys()) {
        const ReactionAttempt asEmoji{name, {}};
        // An attempt with target seats is a throw and one without is an emoji; a rule must never
        // pass for the other kind.
        const ReactionAttempt asThrow{name, {HumanSeat}};
        const bool throws = name.starts_with("Throw");
        int passed = 0;
        for (int roll = 0; roll < 2000; ++roll) {
            passed += rules.RollReaction(LeftSeat, throws ? asThrow : asEmoji, random).has_value();
            ASSERT_FALSE(rules.RollReaction(LeftSeat, throws ? asEmoji : asThrow, random)) << name;
        }
        // Dividing 2000 rolls by 20 gives percent: 300 passes are 15.0, matched against the number
        // that ends the rule's name, with 4 points of tolerance.
        EXPECT_NEAR(passed / 20.0, ParseInt(Split(name, '_').back()).value(), 4) << name;
    }
}

} // namespace
} // namespace spades
