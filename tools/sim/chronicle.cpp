/*
 * Turns the events of a simulator run into running totals and, if a path was given, one JSON line
 * for each fully heard round. Attach puts a listener in each new world, and its events go through
 * Hear: a deal opens a round line, cards are added to it, and the round's close completes and
 * writes it. The clock starts again with a new world, so Detach must carry the seconds over first.
 */
#include "sim/chronicle.h"

#include "app/records/tamsel.h"
#include "base/text.h"
#include "driver/event_tap.h"
#include "game/flow/game_store.h"
#include "platform/command_line.h"
#include "progression/levels/level_manager.h"

namespace spades {

Chronicle::Chronicle(const std::string& tracePath) {
    if (tracePath.empty())
        return;
    _Trace.open(tracePath);
    if (!_Trace)
        throw UsageError("--trace: cannot write " + tracePath);
}

void Chronicle::Attach() {
    World::Install<EventTap>([this](IFluxEvent event) { Hear(event); });
}

void Chronicle::Detach() {
    // Adds this world's clock to the total: worlds of 100 s and 50 s leave 150. A second call in
    // the same world would count its time twice.
    _EarlierSeconds = GameSeconds();
}

double Chronicle::GameSeconds() const {
    return _EarlierSeconds + Time().Now();
}

void Chronicle::NoteFirstStart() {
    _Summary.resumed = GameStore::InstanceExists() && GameStore::Instance()->LoadedGame();
}

std::string Chronicle::Report() {
    _Summary.game_seconds = std::round(GameSeconds() * 100) / 100;
    _Summary.rounds_played = Tamsel::RoundsPlayed();
    _Summary.games_won = Tamsel::GamesWon().Value();
    _Summary.games_lost = Tamsel::GamesLost().Value();
    _Summary.diamonds = Tamsel::Diamonds().Value();
    _Summary.level = LevelManager::Instance().CurrentLvl();
    return ToJson(_Summary);
}

void Chronicle::Hear(IFluxEvent event) {
    if (event.Is<CardDealStartEvent, BidsClosedEvent, CardAddedToTrickEvent, RoundClosedEvent, GameWon, GameLost>())
        NoteProgress();

    // Cards heard with no open round, as after resuming in the middle of one, are dropped.
    if (event.Is<CardDealStartEvent>())
        BeginRound(GameStore::Instance()->Game());
    else if (const auto* played = event.As<CardAddedToTrickEvent>(); played && _Round)
        _Round->plays.push_back(played->Card.ToString());
    else if (event.Is<RoundClosedEvent>())
        EndRound(GameStore::Instance()->Game());
    else if (event.Is<GameWon, GameLost>())
        ++_Summary.games;
}

void Chronicle::BeginRound(const GameState& game) {
    _Round = RoundLine{.game = game.Uuid(),
                       .round = static_cast<int>(game.Rounds().size()) + 1,
                       .seed = game.Seed(),
                       .leader = game.StartingPlayerId(),
                       .high_score = game.HighScore(),
                       .sandbags = game.SandbagPenalty(),
                       .mercy = game.MercyRule(),
                       .sort_high = Tamsel::CardSortHigh().Value(),
                       .ai_version = Tamsel::AI()->ai_version};
    for (const Player& player : game.Players()) {
        std::vector<std::string> cards;
        for (const Card card : player.Hand.Cards())
            cards.push_back(card.ToString());
        _Round->hands.push_back(Join(cards, ","));
    }
}

void Chronicle::EndRound(const GameState& game) {
    ++_Summary.rounds;
    // Takes the line out whether or not it is written, so nothing carries over to the next round.
    // It is written only if the deal and a full deck of cards were heard in the same game.
    std::optional<RoundLine> line = std::exchange(_Round, std::nullopt);
    if (!_Trace.is_open() || !line || line->game != game.Uuid() || line->plays.size() != DeckSize)
        return;
    for (const Player& player : game.Players())
        line->bids.push_back(player.Bid.Amount());
    line->points = {game.LastRound().Team1Stats.Score, game.LastRound().Team2Stats.Score};
    line->totals = {game.Team1().GameStats().Score, game.Team2().GameStats().Score};
    if (game.Outcome() != EGameOutcome::Undecided)
        line->result = game.Outcome() == EGameOutcome::Won ? "won" : "lost";
    // Flushed at each line, so finished rounds stay in the file if the run dies.
    _Trace << ToJson(*line) << std::endl;
}

} // namespace spades
