#pragma once

#include "foundation/flux/observer.h"
#include "game/model/game_events.h"
#include "game/rules/trick.h"
#include "rewards/themes/model/theme_category.h"
#include "table/cards/hand_renderer.h"

#include <span>

namespace spades {

class Game;
class GameStore;
class SwordRenderer;

// Turns the running game into moving cards. It holds no rules: it answers the events of the game and of the app store,
// tells the game when the cards exist and when they are dealt, and sends on the card you tap or drop. One table, with
// the same 52 cards, serves every game of a run.
class TableRenderer final : public BaseSceneObserver {
public:
    // Register it with the app store, which tells it of each new game, of themes and of settings.
    static TableRenderer& Create(const Node& parent = {});

    void Refresh(IFluxEvent event) override;

private:
    void Awake() override;
    void Join(GameStore* store);
    Routine ClearWhenGameIsLeft();
    void ClearTable();
    void OnGameEvent(IFluxEvent event);

    // In table_renderer_cards.cpp: the card objects, their looks and their input.
    void CreateCardObjects(std::span<const Card> cards);
    CardController& CreateCardObject();
    void UpdateCardSprites(EThemeCategory category);
    void OnCardEndDrag(CardController& card);
    void PlayCard(CardController& card);

    void LoadGame();
    void FillHand(int seat);
    Routine MoveCardsToHand(bool firstRound);
    void OnCardPlayed(const CardPlayedEvent& played);
    Routine UpdateTrickCards(float delay);
    Routine CollectTrick(Trick trick);

    Routine PlayCardsBrokenAnimation();
    Routine PlayMagicWandAnimation();
    void PlayTrumpingAnimation(int playerID);

    const spades::Game& Game() const;
    HandRenderer& HandOf(int seat) const { return *_Hands.at(seat - 1); }
    const Node& SlotOf(int seat) const { return _Slots.at(seat - 1); }
    CardController& ObjectOf(Card card) const { return *_Cards.at(card.ID()); }

    Node _Deck = Part("Deck");
    std::vector<Node> _Slots = Self().Parts("Slot");
    std::vector<HandRenderer*> _Hands;
    std::vector<SwordRenderer*> _Swords;
    ClipPlayer _SpadesBroken = Part("SpadesBroken");
    ClipPlayer _MagicWand = Part("MagicWand");

    // By card id; empty until the first deal.
    std::vector<CardController*> _Cards;
    Ref<GameStore> _GStore;
    RoutineSlot _MoveToHand;
    RoutineSlot _MagicWandHandle;
    RoutineSlot _GameWatch;
};

} // namespace spades
