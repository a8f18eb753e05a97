/*
 * Checks the country data: flags by code, names by language tag with their fallbacks, and the
 * order and accent-free search names of a list.
 */
#include "rewards/countries/country_database.h"
#include "support/world_test.h"

namespace spades {
namespace {

using Countries = WorldTest;

// The code must be in the list, as the search result is dereferenced directly, and it is matched
// exactly, hence lower case here.
const CountryInfo& Row(std::string_view language, std::string_view code) {
    return *std::ranges::find(CountryDatabase::GetList(language), code, &CountryInfo::Code);
}

TEST_F(Countries, FlagsIgnoreCaseAndUnknownCodesShareOne) {
    EXPECT_EQ(CountryDatabase::GetFlag("BR"), "emoji:🇧🇷");
    for (const char* code : {"", "zz", "usa", "é"})
        EXPECT_EQ(CountryDatabase::GetFlag(code), "emoji:🌐") << code;
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(CountryDatabase::HasCountry(CountryDatabase::GetRandomCode()));
}

TEST_F(Countries, ListsFallBackFromRegionToLanguageToEnglish) {
    // The two Portuguese regions differ in one accent, which shows that the region counts. Finnish
    // and the empty tag fall through to English.
    const std::pair<const char*, const char*> namesOfPoland[] = {
        {"DE", "Polen"},      {"de-AT", "Polen"},  {"pt-br", "Polônia"}, {"pt-ao", "Polónia"},
        {"jp", "ポーランド"}, {"zh-hans", "波兰"}, {"fi", "Poland"},     {"", "Poland"}};
    for (const auto& [language, name] : namesOfPoland)
        EXPECT_EQ(Row(language, "pl").NativeName, name) << language;
}

TEST_F(Countries, AListIsWholeAlphabeticalAndSearchableWithoutAccents) {
    EXPECT_GE(CountryDatabase::GetList("de").size(), 249u);
    // Plain code-point order would put Ä after Z.
    EXPECT_EQ(CountryDatabase::GetList("de")[1].NativeName, "Ägypten");
    EXPECT_EQ(Row("es", "es").SearchName, "Espana");
}

} // namespace
} // namespace spades
