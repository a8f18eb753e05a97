/*
 * Holds the situations bots react to, as a table of functions that look at the game from one seat
 * and return an answer for each personality. Each function first checks whether its situation
 * holds and returns empty answers if not; otherwise it builds them from Show, Throw and the |
 * operator. An answer only lists rule names and target seats in order of preference, and the
 * chances are rolled elsewhere. The functions keep no state, so what stops a repeat is the reset
 * event in the table.
 */
#include "game/reactions/reaction_trigger.h"

#include "game/reactions/reaction_rule_names.h"
#include "game/reactions/trick_judgement.h"

namespace spades {
namespace {

using namespace ReactionRules;
using enum EReactionGameEvent;

// An answer reads as a sentence: Show(rule) | Throw(rule, seat) is the emoji, or else the throw.
ReactionAnswer Show(std::string_view rule) {
    // Empty targets are what mark the attempt as an emoji.
    return {{rule, {}}};
}

// Given several seats, the roll picks one of them evenly. At least one must be passed, or the
// attempt would count as an emoji. The constraint accepts plain int only, so a bool or an enum
// cannot slip in as a seat.
ReactionAnswer Throw(std::string_view rule, std::same_as<int> auto... anyOfSeats) {
    return {{rule, {anyOfSeats...}}};
}

ReactionAnswer ThrowAtOpponent(std::string_view rule, const SeatView& bot) {
    return Throw(rule, bot.Left.ID, bot.Right.ID);
}

// Appends in order, so the left side is tried first. An empty right side, as OnlyIf may give, adds
// nothing. The joined answer has to fit the three places of ReactionAnswer.
ReactionAnswer operator|(ReactionAnswer first, const ReactionAnswer& otherwise) {
    for (const ReactionAttempt& attempt : otherwise)
        first.push_back(attempt);
    return first;
}

ReactionAnswer OnlyIf(bool condition, const ReactionAnswer& answer) {
    return condition ? answer : ReactionAnswer();
}

ReactionAnswers Everyone(const ReactionAnswer& answer) {
    return {answer, answer, answer, answer};
}

const TeamStats& StatsOf(const Round& round, const Player& player) {
    return player.TeamID() == 1 ? round.Team1Stats : round.Team2Stats;
}

// Whether the last three rounds were all like that.
bool IsStreak(const GameState& game, auto fits) {
    // The size is tested first because stepping back three from the end of a shorter list is
    // undefined.
    constexpr size_t kStreak = 3;
    return game.Rounds().size() >= kStreak && std::all_of(game.Rounds().end() - kStreak, game.Rounds().end(), fits);
}

const Player* FirstPlayer(const GameState& game, auto fits) {
    for (const Player& player : game.Players())
        if (std::invoke(fits, player))
            return &player;
    return nullptr;
}

ReactionAnswers LosingRoundsConsecutively(const SeatView& bot) {
    if (!IsStreak(bot.Game, [&](const Round& round) { return StatsOf(round, bot.Me).Score <= 0; }))
        return {};
    // Competitive blames the partner only if the partner is short of the bid, and otherwise turns
    // on the opponents.
    const bool partnerFailedBid = bot.Partner.TricksWon < bot.Partner.Bid.Amount();
    return {.Competitive = partnerFailedBid ? Throw(ThrowBad20, bot.Partner.ID) : ThrowAtOpponent(ThrowBad25, bot),
            .Friendly = Show(ShowBadSad15),
            .Playful = ThrowAtOpponent(ThrowAll20, bot),
            .Reserved = Show(ShowBadSad10)};
}

ReactionAnswers WinningRoundsConsecutively(const SeatView& bot) {
    const auto wonOutright = [&](const Round& round) {
        const TeamStats& us = StatsOf(round, bot.Me);
        // A broken nil spoils the round even if the sum is met: bids of 0 and 4 with 1 and 4
        // tricks give 5 against 4, yet the round does not count.
        const bool nilFailed = (us.P1Bids == 0 && us.P1Tricks > 0) || (us.P2Bids == 0 && us.P2Tricks > 0);
        // The left neighbour stands for the opposing team. Because of the 0, being ahead with a
        // negative score is not a win.
        return !nilFailed && us.P1Tricks + us.P2Tricks >= us.P1Bids + us.P2Bids &&
               us.Score > std::max(0, StatsOf(round, bot.Left).Score);
    };
    if (!IsStreak(bot.Game, wonOutright))
        return {};
    return {.Competitive = ThrowAtOpponent(ThrowBad20, bot) | Show(ShowSunJoke15),
            .Friendly = Show(ShowLoveSmileJoy15),
            .Playful = Show(ShowJoke15) | Throw(ThrowRose10, bot.Partner.ID) | ThrowAtOpponent(ThrowBad10, bot),
            .Reserved = Show(ShowSmileJoy10) | Throw(ThrowRose5, bot.Partner.ID) | ThrowAtOpponent(ThrowBad5, bot)};
}

ReactionAnswers LastPlayerTrumpsTrick(const SeatView& bot) {
    const int winner = bot.Winner().ID;
    // The last card must be the only spade in the trick, which means it took a trick that another
    // suit was winning. The bot does not react to its own ruff.
    if (!bot.Trick.Cards().back().Card.IsSpade() || bot.Trick.GetCardCountOfSuit(ECardSuit::Spades) != 1 ||
        winner == bot.Me.ID)
        return {};
    const bool ours = bot.TeamIsWinning();
    // Whoever would have taken the trick without the winner's card.
    const int robbed = GetPreviousWinnerID(bot.Trick).PlayerID;
    return {.Competitive = ours ? Show(ShowSun20) | Throw(ThrowBad15, robbed) : Throw(ThrowBad15, winner),
            .Friendly = Show(ShowLoveJoy20) | Throw(ThrowRose15, bot.Partner.ID),
            .Playful = ours ? Show(ShowJoke20) | Throw(ThrowRose15, robbed) : Show(ShowBad15),
            .Reserved = Show(ours ? ShowSmileJoy10 : ShowBadSad10)};
}

ReactionAnswers TrumpHighCard(const SeatView& bot) {
    const int winner = bot.Winner().ID;
    const int partner = bot.Partner.ID;
    // Looks for a high spade from the team that lost the trick. One that was overtaken by its own
    // partner does not count.
    const auto trumped = std::ranges::find_if(bot.Trick.Cards(), [&](const PlayedCard& played) {
        return TeamIdOf(played.PlayerID) != TeamIdOf(winner) && IsHighSpade(played.Card);
    });
    if (trumped == bot.Trick.Cards().end())
        return {};
    const bool ours = bot.TeamIsWinning();
    return {.Competitive = ours ? Show(ShowSunJoke20) : Throw(ThrowBad15, partner),
            .Friendly = winner == partner ? Show(ShowLoveJoy20) | Throw(ThrowRose15, partner) : Show(ShowBadSad20),
            .Playful = ours ? Show(ShowSmileJoke20) | Throw(ThrowRose15, trumped->PlayerID) : Throw(ThrowBad15, winner),
            .Reserved = ours ? Show(ShowLoveJoy10) | Throw(ThrowRose10, partner) : Throw(ThrowBad10, winner)};
}

ReactionAnswers NilBusted(const SeatView& bot) {
    const Player* busted = FirstPlayer(bot.Game, &Player::HasFailedNil);
    // The bot stays silent about its own broken nil. With two broken nils, only the first in
    // player order is looked at.
    if (!busted || busted == &bot.Me)
        return {};
    const int partner = bot.Partner.ID;
    const bool ours = busted->ID == partner;
    const ReactionAnswer gloat = Show(ShowSunJoke20) | Throw(ThrowBad15, busted->ID);
    return {.Competitive = ours ? Throw(ThrowBad20, partner) : gloat,
            .Friendly = ours ? Show(ShowBadSad20) : OnlyIf(bot.Winner().ID == partner, Throw(ThrowRose20, partner)),
            .Playful = gloat,
            .Reserved = ours ? Show(ShowBadSad5) : Throw(ThrowBad5, busted->ID)};
}

ReactionAnswers TeamMetBids(const SeatView& bot) {
    const Team& team = bot.Game.TeamOf(bot.Me.ID);
    // Only an exact match counts: with 7 bid, 7 tricks please the bots and 8 do not.
    return Everyone(OnlyIf(team.Tricks() == team.Bids(), Show(ShowLoveSmileJoy30)));
}

ReactionAnswers TeamFailsBid(const SeatView& bot) {
    const Team& team = bot.Game.TeamOf(bot.Me.ID);
    // A trick has just ended, so all hands are the same size and the human's will do. With 3
    // tricks taken, 2 cards left and 6 bid, at most 5 can be reached and the bid is lost.
    const int tricksLeft = bot.Game.GetPlayer(HumanSeat).Hand.GetSize();
    return Everyone(OnlyIf(team.Tricks() + tricksLeft < team.Bids(), Show(ShowBadSad30)));
}

ReactionAnswers BigScoreTurnAround(const SeatView& bot) {
    constexpr int kMinScore = 20;
    constexpr int kLowScoreChangeThreshold = 60;
    constexpr int kScoreChangeThreshold = 90;
    const std::vector<Round>& rounds = bot.Game.Rounds();
    if (rounds.size() < 2)
        return {};
    const int before = StatsOf(rounds[rounds.size() - 2], bot.Me).Score;
    const int change = StatsOf(rounds.back(), bot.Me).Score - before;
    // A low start needs a smaller jump. From 15 to 80 is 65, which reaches 60 and passes; from 30
    // to 100 is 70, which falls short of 90.
    if (change < (before <= kMinScore ? kLowScoreChangeThreshold : kScoreChangeThreshold))
        return {};
    const int partner = bot.Partner.ID;
    const bool didMyShare = bot.Me.TricksWon >= bot.Partner.TricksWon;
    return {.Competitive = Show(ShowSun20) | ThrowAtOpponent(ThrowBad15, bot),
            .Friendly = Show(ShowLoveJoy20) | OnlyIf(didMyShare, Throw(ThrowRose15, partner)),
            .Playful = Show(ShowJoyJoke20) | Throw(ThrowRose15, partner, bot.Left.ID, bot.Right.ID),
            .Reserved = Show(ShowLoveJoy10) | OnlyIf(didMyShare, Throw(ThrowRose10, partner))};
}

ReactionAnswers ThrowBackItem(const SeatView& bot) {
    const auto& history = bot.Game.ThrownItemsHistory();
    // Only an item thrown at the bot by someone else in this very turn is returned. The current
    // round's number is one more than the size of Rounds(): with three in the list it is 4.
    const auto hit = std::ranges::find_if(history, [&](const ThrowItemRegistry& item) {
        return item.TurnNumber == bot.Game.TurnCount() && item.RoundNumber == std::ssize(bot.Game.Rounds()) + 1 &&
               item.TargetId == bot.Me.ID && item.SourceId != bot.Me.ID;
    });
    if (hit == history.end())
        return {};
    const auto back = [&](std::string_view rule) { return Throw(rule, hit->SourceId); };
    // Personalities left out of an answer stay quiet: Friendly ignores a tomato or an egg, and
    // Competitive ignores a rose.
    switch (hit->Throwable) {
    case EThrowable::Tomato:
        return {.Competitive = back(ThrowBad15), .Playful = back(ThrowTomato15), .Reserved = back(ThrowTomato5)};
    case EThrowable::Egg:
        return {.Competitive = back(ThrowBad15), .Playful = back(ThrowEgg15), .Reserved = back(ThrowEgg5)};
    case EThrowable::Rose:
        return {.Friendly = back(ThrowRose15), .Playful = back(ThrowRose15), .Reserved = back(ThrowRose5)};
    default:
        return {};
    }
}

ReactionAnswers BadPlay(const SeatView& bot) {
    const std::optional<int> culprit = FindBadPlayer(bot.Game);
    if (!culprit)
        return {};
    // This branch also covers the bot's own blunder, which it then laughs off.
    if (culprit != bot.Partner.ID)
        return {.Playful = Show(ShowRoflJoke20), .Reserved = Show(ShowRoflJoke5)};
    return {.Competitive = Throw(ThrowBad15, *culprit),
            .Friendly = Show(ShowBadSad15),
            .Playful = Throw(ThrowBad15, *culprit),
            .Reserved = Show(ShowBadSad5)};
}

ReactionAnswers TakingTooLong(const SeatView& bot) {
    constexpr float kMaxTime = 12.1f;
    if (bot.Game.CurrentPlayerTime() < kMaxTime)
        return {};
    const int slow = bot.Game.CurrentPlayerId();
    return {.Competitive = Throw(ThrowBad15, slow),
            .Friendly = Show(ShowBad20),
            .Playful = Show(ShowBad20) | Throw(slow == bot.Partner.ID ? ThrowRose15 : ThrowBad15, slow),
            .Reserved = Show(ShowBad10)};
}

ReactionAnswers VeryBadPlayer(const SeatView& bot) {
    constexpr int kRoundThreshold = 6;
    // The bid is at most two fifths of the tricks taken.
    const Player* underbidder = FirstPlayer(bot.Game, [](const Player& player) {
        // Whole numbers keep the comparison exact. A bid of 2 with 5 tricks gives 10 against 10
        // and counts; a bid of 3 with 7 gives 15 against 14 and does not. Nil is left out because
        // its bid of zero would pass with a single trick.
        return !player.Bid.IsNil() && player.TricksWon > 0 && player.Bid.Amount() * 5 <= player.TricksWon * 2;
    });
    if (std::ssize(bot.Game.Rounds()) + 1 != kRoundThreshold || !underbidder || underbidder == &bot.Me)
        return {};
    ReactionAnswers answers = Everyone(Throw(ThrowBad10, underbidder->ID));
    answers.Reserved = Throw(ThrowBad5, underbidder->ID);
    return answers;
}

ReactionAnswers WinningBigAmountOfTricks(const SeatView& bot) {
    constexpr int kMinAmountOfTricks = 6;
    // Two players can both have six of the thirteen tricks; the first in player order is then the
    // one that counts.
    const Player* winner =
        FirstPlayer(bot.Game, [](const Player& player) { return player.TricksWon >= kMinAmountOfTricks; });
    if (!winner)
        return {};
    if (winner != &bot.Partner)
        return {.Playful = Throw(ThrowBad15, winner->ID), .Reserved = ThrowAtOpponent(ThrowBad5, bot)};
    return {.Competitive = Show(ShowSunJoke15),
            .Friendly = Show(ShowLoveSmileJoy15) | Throw(ThrowRose10, winner->ID),
            .Playful = Show(ShowSmileJoke20) | ThrowAtOpponent(ThrowBad15, bot),
            .Reserved = Show(ShowLoveSmileJoy10) | Throw(ThrowRose5, winner->ID)};
}

// Each row holds a name, the event it is tried on, the event that resets it, and the function. A
// situation that lasts needs a late reset: once a bid is out of reach it stays so for each further
// trick, so TeamFailsBid waits for the end of the round.
constexpr ReactionTrigger kTriggers[] = {
    {"LosingRoundsConsecutivelyTrigger", OnRoundCompleted, OnGameCompleted, LosingRoundsConsecutively},
    {"WinningRoundsConsecutivelyTrigger", OnRoundCompleted, OnGameCompleted, WinningRoundsConsecutively},
    {"LastPlayerTrumpsTrickTrigger", OnTrickCompleted, OnRoundCompleted, LastPlayerTrumpsTrick},
    {"TrumpHighCardTrigger", OnTrickCompleted, OnRoundCompleted, TrumpHighCard},
    {"NilBustedTrigger", OnTrickCompleted, OnRoundCompleted, NilBusted},
    {"TeamMetBidsTrigger", OnRoundCompleted, OnRoundCompleted, TeamMetBids},
    {"TeamFailsBidTrigger", OnTrickCompleted, OnRoundCompleted, TeamFailsBid},
    {"BigScoreTurnAroundTrigger", OnRoundCompleted, OnRoundCompleted, BigScoreTurnAround},
    {"ThrowBackItemTrigger", OnItemThrown, OnTrickCompleted, ThrowBackItem},
    {"BadPlayTrigger", OnTrickCompleted, OnTrickCompleted, BadPlay},
    {"TakingTooLongTrigger", OnWaitingForPlayer, OnCardPlayed, TakingTooLong},
    {"VeryBadPlayerTrigger", OnTrickCompleted, OnGameCompleted, VeryBadPlayer},
    {"WinningBigAmountOfTricks", OnTrickCompleted, OnRoundCompleted, WinningBigAmountOfTricks},
};

} // namespace

// The pointers must stand in the order of EPersonalityType, since its number is the index; a value
// outside it makes at() throw. The result refers into this object, so it must not be used after a
// temporary ReactionAnswers is gone.
const ReactionAnswer& ReactionAnswers::For(EPersonalityType personality) const {
    return *std::array{&Competitive, &Friendly, &Playful, &Reserved}.at(static_cast<size_t>(personality));
}

// The table has static lifetime, so the pointers a bot keeps to its rows stay valid.
std::span<const ReactionTrigger> ReactionTriggers() {
    return kTriggers;
}

} // namespace spades
