// The table's card objects: making them, dressing them in the chosen themes, and answering their input.

#include "engine/display.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "game/flow/game_store.h"
#include "rewards/themes/themes_manager.h"
#include "table/cards/table_raycaster.h"
#include "table/cards/table_renderer.h"

namespace spades {
namespace {

// From one card of the deck to the one on top of it.
constexpr Vec2 kCardThickness{0, 1 / 450.f};

// Loads the default look only when the chosen one can't be loaded. If both fail, a
// default-constructed Look is returned, so callers need no check of their own.
template <class Look>
Look ChosenOrDefault(const std::string& chosenID, const std::string& defaultID) {
    const std::optional<Look> chosen = Look::Load(chosenID);
    return chosen ? *chosen : Look::Load(defaultID).value_or(Look());
}

FrontCardTheme ChosenFront() {
    const ThemesManager& themes = ThemesManager::Instance();
    return ChosenOrDefault<FrontCardTheme>(themes.FrontCardThemeID(), themes.DefaultFrontCardThemeID());
}

BackCardTheme ChosenBack() {
    const ThemesManager& themes = ThemesManager::Instance();
    return ChosenOrDefault<BackCardTheme>(themes.BackCardThemeID(), themes.DefaultBackCardThemeID());
}

} // namespace

// The loop fills _Cards up to DeckSize on the first deal and adds nothing on later ones, so the
// same objects are dressed and placed again. It must come before ObjectOf, which looks a card up
// by its id with at() and throws while the list is too short.
void TableRenderer::CreateCardObjects(std::span<const Card> cards) {
    ClearTable();
    while (_Cards.size() < DeckSize)
        _Cards.push_back(&CreateCardObject());

    const FrontCardTheme front = ChosenFront();
    const BackCardTheme back = ChosenBack();
    CardPose pose{.Position = _Deck.Position(), .FaceDown = true, .Scale = _Deck.GetFloat("cardScale")};
    for (const Card card : cards) {
        CardController& object = ObjectOf(card);
        object.Init(card, front, back);
        object.Place(pose);
        object.SetLayer(CardController::TableLayer);
        // The order of the span is the order of the pile, bottom card first. The third card lies
        // 2/450 above the deck's position, the 52nd 51/450.
        pose.Position = pose.Position + kCardThickness;
    }
}

CardController& TableRenderer::CreateCardObject() {
    auto& card = Instantiate<CardController>(DataConstants::GameBundle, "CardPrefab", Self());
    // The handlers are connected here and not in CreateCardObjects, because objects outlive a deal
    // and would otherwise answer one tap several times.
    card.OnCardClicked.Connect(*this, [this](CardController& clicked) { PlayCard(clicked); });
    card.OnCardBeginDrag.Connect(*this, &CardController::PickUp);
    card.OnCardDrag.Connect(*this, [](CardController& dragged, Vec2 pointer) { dragged.Self().SetPosition(pointer); });
    card.OnCardEndDrag.Connect(*this, [this](CardController& dropped) { OnCardEndDrag(dropped); });
    return card;
}

// Other categories change nothing. Before the first deal _Cards is empty and the loops do nothing;
// CreateCardObjects loads the chosen themes itself.
void TableRenderer::UpdateCardSprites(EThemeCategory category) {
    if (category == EThemeCategory::Front) {
        const FrontCardTheme front = ChosenFront();
        for (CardController* card : _Cards)
            card->OnThemeFrontChanged(front);
    } else if (category == EThemeCategory::Back) {
        const BackCardTheme back = ChosenBack();
        for (CardController* card : _Cards)
            card->OnThemeBackChanged(back);
    }
}

// A card that is not played goes back to the hand by itself.
void TableRenderer::OnCardEndDrag(CardController& card) {
    // The drag handler keeps the card at the pointer, so its own position tells where it was
    // dropped.
    if (_GStore && !_GStore->GamePaused() &&
        TableRaycaster::DropArea(Display::Aspect()).Contains(card.Self().Position()))
        PlayCard(card);
}

void TableRenderer::PlayCard(CardController& card) {
    Dispatcher::Dispatch(CardPlayedEvent{Game().CurrentPlayerId(), card.Card()});
}

} // namespace spades
