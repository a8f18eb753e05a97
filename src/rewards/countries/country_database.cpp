/*
 * Turns ISO country codes into localised, sorted lists of countries and into flag emoji. The
 * queries share one State, which holds the asset, the codes and the lists made so far. GetList
 * maps a language to a culture and makes that culture's list on first use, while GetFlag and
 * HasCountry work from the codes alone.
 */
#include "rewards/countries/country_database.h"

#include "base/text.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "platform/culture.h"
#include "platform/unicode.h"

namespace spades {

// Decomposing splits "é" into "e" and a combining mark, so that dropping the marks leaves the
// plain letter. Composing again rejoins whatever was split but not stripped. A letter without a
// decomposition, such as "ø", stays as it is.
std::string CountryData::RemoveAccents(std::string_view text) {
    std::u32string characters = DecodeUtf8(Decompose(text));
    std::erase_if(characters, IsNonSpacingMark);
    return Compose(EncodeUtf8(characters));
}

namespace CountryDatabase {

namespace {

// A flag emoji is the country's two letters in this alphabet.
constexpr char32_t kRegionalIndicatorA = 0x1F1E6;

struct CountryAsset {
    // From the lower-case code of an interface language to the culture that names its countries.
    std::map<std::string, std::string> Cultures;
    std::string DefaultCulture;
    std::vector<std::string> RandomCountries;
    Sprite UnknownFlag;
    SPADES_RECORD(Cultures, DefaultCulture, RandomCountries, UnknownFlag)
};

struct State {
    CountryAsset Asset = LoadData<CountryAsset>(DataConstants::GameBundle, "CountryDatabase");
    // HasCountry searches these by halves with a lower-cased code, so they must be lower case and
    // in ascending order.
    std::vector<std::string> Codes = IsoCountryCodes();
    // Keyed by culture, so languages that share one share its list. Map entries don't move, which
    // keeps references handed out by GetList valid as others are added.
    std::map<std::string, std::vector<CountryInfo>> ListsByCulture;
};

const std::string& CultureOf(std::string_view languageCode) {
    const CountryAsset& asset = World::Get<State>().Asset;
    const std::string code = ToLowerAscii(languageCode);
    auto found = asset.Cultures.find(code);
    // "pt-AO" is looked up as "pt-ao", then as "pt". Keys in the asset must be lower case to be
    // found.
    if (found == asset.Cultures.end())
        found = asset.Cultures.find(code.substr(0, code.find('-')));
    return found == asset.Cultures.end() ? asset.DefaultCulture : found->second;
}

std::vector<CountryInfo> MakeList(const Culture& culture) {
    // A multimap, so that two names with the same sort key both stay in the list.
    std::multimap<std::string, CountryInfo> sorted;
    for (const std::string& code : World::Get<State>().Codes) {
        const std::string name = culture.CountryName(code);
        sorted.emplace(culture.SortKey(name), CountryInfo{name, CountryData::RemoveAccents(name), code, GetFlag(code)});
    }
    std::vector<CountryInfo> countries;
    for (auto& [key, country] : sorted)
        countries.push_back(std::move(country));
    return countries;
}

} // namespace

void Initialize() {
    World::Get<State>();
}

Sprite GetFlag(std::string_view code) {
    // The sum below holds only for the letters a to z, so unknown codes leave here. "FR" has
    // offsets 5 and 17 and gives U+1F1EB U+1F1F7.
    if (!HasCountry(code))
        return World::Get<State>().Asset.UnknownFlag;
    std::u32string flag;
    for (const char letter : ToLowerAscii(code))
        flag += kRegionalIndicatorA + static_cast<char32_t>(letter - 'a');
    return "emoji:" + EncodeUtf8(flag);
}

bool HasCountry(std::string_view code) {
    return std::ranges::binary_search(World::Get<State>().Codes, ToLowerAscii(code));
}

const std::vector<CountryInfo>& GetList(std::string_view languageCode) {
    const std::string& culture = CultureOf(languageCode);
    std::vector<CountryInfo>& list = World::Get<State>().ListsByCulture[culture];
    // An empty list counts as not yet made, so if MakeList throws, the next call tries again.
    if (list.empty())
        list = MakeList(Culture(culture));
    return list;
}

std::string GetRandomCode() {
    const std::vector<std::string>& codes = World::Get<State>().Asset.RandomCountries;
    return codes.at(SharedRandom().Next(static_cast<int>(codes.size())));
}

} // namespace CountryDatabase

} // namespace spades
