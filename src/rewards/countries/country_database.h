#pragma once

#include "engine/widgets.h"

#include <vector>

namespace spades {

struct CountryInfo {
    // In the language of the list it belongs to.
    std::string NativeName;
    // The same without accents.
    std::string SearchName;
    // Lower case.
    std::string Code;
    Sprite Flag;
};

namespace CountryData {

std::string RemoveAccents(std::string_view text);

} // namespace CountryData

// Every ISO country with its flag. The asset "CountryDatabase" says which languages have a list of their own; a list
// is made from the device's locale data when it is first asked for.
namespace CountryDatabase {

// Loads the asset. A query made earlier does so itself.
void Initialize();

// The code may be in either case. An empty or unknown one gives the flag of no country.
Sprite GetFlag(std::string_view code);
bool HasCountry(std::string_view code);

// In that language's alphabetical order. "pt-AO" falls back to "pt", and a language without a list to the default one.
const std::vector<CountryInfo>& GetList(std::string_view languageCode);

// One of the countries where the game is most played.
std::string GetRandomCode();

} // namespace CountryDatabase

} // namespace spades
