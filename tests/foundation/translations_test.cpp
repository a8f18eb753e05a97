/*
 * Compares the texts of every language in the database with the English ones: the same keys, no
 * empty text, and the same placeholders. Codes come straight from the table, so a disabled
 * language is checked too.
 */
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/localization/localization_database.h"
#include "support/world_test.h"

#include <map>

namespace spades {
namespace {

using Texts = UDictionary<std::string, std::string>;
using TranslationsTest = WorldTest;

// Sorted, since a translation may put them in any order. A stray brace counts as one, and so shows up.
std::vector<std::string> PlaceholdersOf(const std::string& text) {
    constexpr size_t kLength = std::string_view("{0}").size();
    std::vector<std::string> placeholders;
    // "{0} of {1}" gives "{0}" and "{1}", while a lone brace takes up to two characters after it
    // along and so matches nothing in the English text. A search that starts past the end finds
    // nothing, which ends the loop.
    for (size_t at = text.find_first_of("{}"); at != std::string::npos; at = text.find_first_of("{}", at + kLength))
        placeholders.push_back(text.substr(at, kLength));
    std::ranges::sort(placeholders);
    return placeholders;
}

TEST_F(TranslationsTest, EveryLanguageHasEveryTextWithThePlaceholdersOfTheEnglishOne) {
    const auto database = LoadData<LocalizationDatabase>("texts", "LocalizationDatabase");
    const auto english = LoadData<Texts>("texts", "en");
    for (const std::string& code : database.Localizations.Keys()) {
        const auto translation = LoadData<Texts>("texts", code);
        std::map<std::string, std::string> unmatched(translation.begin(), translation.end());
        for (const auto& [key, original] : english) {
            // A missing key is inserted here as an empty text, which the next check reports. The
            // reference points into the map, so the entry is erased last.
            const std::string& text = unmatched[key];
            EXPECT_FALSE(text.empty()) << code << " lacks " << key;
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(original)) << code << " " << key;
            unmatched.erase(key);
        }
        EXPECT_THAT(unmatched, testing::IsEmpty()) << code << " has texts that English has not";
    }
}

} // namespace
} // namespace spades
