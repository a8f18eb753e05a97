#include "game/rules/card.h"

namespace spades {

void Card::WriteJson(JsonWriter& out) const {
    // Each card of the deck is written member by member once; a card read from a damaged file, in no deck, each time.
    static const std::array<std::string, DeckSize> deck = [] {
        std::array<std::string, DeckSize> texts;
        for (int id = 0; id < DeckSize; ++id) {
            JsonWriter text;
            WriteMembers(text, Card(id));
            texts[id] = text.Take();
        }
        return texts;
    }();
    if (IsWellFormed())
        out.Raw(deck[_ID]);
    else
        WriteMembers(out, *this);
}

} // namespace spades
