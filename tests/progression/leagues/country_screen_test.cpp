/*
 * Opens the country picker from the profile, filters and taps rows, and checks when the choice is
 * stored. A tap just moves the mark; the saved code and the telemetry event follow when Continue
 * confirms a different country.
 */
#include "app/records/tamsel.h"
#include "support/app_test.h"
#include "support/telemetry.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

using testing::Contains;

class CountryScreenTest : public AppTest {
protected:
    CountryScreenTest() {
        Start();
        Advance(3);
        // Stored in upper case while the rows use lower case, so finding the mark must ignore
        // case.
        Tamsel::CountryCode().Set("PT");
        Open(ScreenIDs::ProfileScreen, Layers::Profile);
        OpenPicker();
    }

    void OpenPicker() {
        Tap("UIProfileScreen/ChangeCountry");
        WaitForScreen(ScreenIDs::CountryScreen);
    }
    void Leave(std::string_view button) {
        Tap(Format("UICountryScreen/{0}", button));
        Advance(2);
    }
    bool IsMarked(std::string_view code) const { return Find(Format("Country_{0}", code)).GetBool("selected"); }
};

TEST_F(CountryScreenTest, ACountryIsFoundWhateverItsAccentsAndStaysMarkedUntilConfirmed) {
    EXPECT_TRUE(IsMarked("pt"));
    // Filtering ignores accents both ways: plain "REUN" finds Réunion, and accented "pérú" finds
    // Peru.
    Type("Filter", "REUN");
    EXPECT_EQ(TextOf("Country_re/Name"), "Réunion");
    Type("Filter", "pérú");
    EXPECT_FALSE(IsMarked("pe"));
    Tap("Country_pe");

    Type("Filter", "no such place");
    EXPECT_TRUE(IsShown("NoResults"));
    Type("Filter", "portu");
    // The mark has moved to Peru, even though Peru's row is filtered out here.
    EXPECT_FALSE(IsMarked("pt"));
    Type("Filter", "peru");
    EXPECT_TRUE(IsMarked("pe"));
    Leave("Continue");
    EXPECT_EQ(Tamsel::CountryCode().Value(), "pe");
    EXPECT_THAT(Telemetry::Events(), Contains("user_changed_country").Times(1));
}

TEST_F(CountryScreenTest, NothingChangesUnlessAnotherCountryIsConfirmed) {
    Tap("Country_pl");
    Leave("Close");
    OpenPicker();
    Tap("Country_pt");
    Type("Filter", "fra");
    Leave("Continue");
    // Still upper case: confirming the same country does not rewrite it as "pt".
    EXPECT_EQ(Tamsel::CountryCode().Value(), "PT");
    EXPECT_THAT(Telemetry::Events(), Contains("user_changed_country").Times(0));
}

} // namespace
} // namespace spades
