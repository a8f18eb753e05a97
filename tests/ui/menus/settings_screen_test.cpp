/*
 * Checks the settings from the tap on a control to its effect on records, the running game, opened
 * links, the language and developer access. SettingsStory adds helpers for the version label and
 * the code gate to those of MenuStory. Several tests restart the app or reopen the screen, because
 * a setting must last and not only look changed.
 */
#include "app/model/app_events.h"
#include "app/model/developer_access.h"
#include "driver/auto_player.h"
#include "driver/event_tap.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localization_manager.h"
#include "menu_story.h"
#include "platform/digests.h"
#include "support/telemetry.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

using namespace testing;

class SettingsStory : public MenuStory {
protected:
    void OpenSettings() { TapToOpen("UIGameScreen/Settings", ScreenIDs::Settings); }

    // The 0.3 second gap is short enough for the taps to count as one quick series.
    void TapVersion(int times) {
        for (int i = 0; i < times; ++i) {
            Tap("UISettingsScreen/Version");
            Advance(0.3);
        }
    }

    void EnterCode(std::string_view code) {
        for (const char key : code)
            Tap(std::string("Key") + key);
        Tap("UIDeveloperGate/Confirm");
    }
};

TEST_F(SettingsStory, EachSettingChangesItsOwnRecordAndLastsOverARestart) {
    struct Case {
        const char* Control;
        // A function rather than a reference, so the record is fetched anew at each use, including
        // the checks after each tap.
        BaseAppRecord<bool>& (*Record)();
        bool Becomes;
        // Marks the game rules, which change only after the player accepts a message.
        bool Asks = false;
    };
    const Case cases[] = {
        {"Sounds", Tamsel::SoundsEnabled, false},         {"BidSuggestions", Tamsel::BidSuggestion, false},
        {"IndividualBids", Tamsel::IndividualBids, true}, {"ShowReactions", Tamsel::ShowReactions, false},
        {"RightHand", Tamsel::RightHand, false},          {"CardSortHigh", Tamsel::CardSortHigh, true},
        {"MercyRule", Tamsel::MercyRule, false, true},    {"SandbagPenalty", Tamsel::SandbagPenalty, false, true},
        {"Winning500", Tamsel::WinScoreHigh, true, true}};
    // Used before and after the restart, since the controls can be checked only in unfolded
    // sections.
    const auto openSections = [this] {
        OpenSettings();
        for (const char* section : {"Preferences", "GameRules", "VisualStyles"})
            Unfold(section);
    };
    SitDown();
    // Kept to compare the side of the hint later: if it has moved across the middle, the product
    // of the two positions is negative.
    const float hintSide = Find("UIGameScreen/Hint").Position().x;
    openSections();
    EXPECT_TRUE(Paused());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Control);
        // The record must start out different, or the tap would prove nothing.
        ASSERT_NE(c.Record().Value(), c.Becomes);
        Tap(c.Control);
        if (c.Asks) {
            WaitForScreen(ScreenIDs::SettingsMessage);
            // Asking alone must not change the record.
            EXPECT_NE(c.Record().Value(), c.Becomes);
            TapToOpen("Accept", ScreenIDs::Settings);
        }
        EXPECT_EQ(c.Record().Value(), c.Becomes);
        EXPECT_EQ(Find(c.Control).GetBool("checked"), c.Becomes);
    }
    Close(ScreenIDs::Settings);
    EXPECT_FALSE(Paused());
    EXPECT_LT(Find("UIGameScreen/Hint").Position().x * hintSide, 0);
    const auto rules = [] {
        const Game& game = TableSteps::CurrentGame();
        return std::tuple(game.WinScore(), game.MercyRule(), game.SandbagPenalty());
    };
    // The running game keeps the rules it began with, although the records already say 500, false
    // and false. The next game takes those up.
    EXPECT_EQ(rules(), std::tuple(250, true, true));

    Restart();
    AutoPlayer(*this, EGameMode::Competitive)
        .PlayUntil(
            [this] {
                // There may be no running game yet after the restart, so the pointer is tested
                // before the mode and the turn.
                const Game* game = GameStore::RunningGame();
                return game && game->GameMode() == EGameMode::Competitive && game->IsToPlay(HumanSeat) &&
                       IsOnTop(ScreenIDs::Game);
            },
            120);
    EXPECT_EQ(rules(), std::tuple(500, false, false));
    openSections();
    for (const Case& c : cases)
        EXPECT_EQ(Find(c.Control).GetBool("checked"), c.Becomes) << c.Control;
    // The two winning scores exclude each other, so 500 being checked must leave 250 unchecked.
    EXPECT_FALSE(Find("Winning250").GetBool("checked"));
}

TEST_F(SettingsStory, TheWinningScoreStaysUnlessAnotherIsConfirmed) {
    SitDown();
    OpenSettings();
    Unfold("GameRules");
    // Tapping the score already in force asks nothing.
    Tap("Winning250");
    EXPECT_TRUE(IsOnTop(ScreenIDs::Settings));

    TapToOpen("Winning500", ScreenIDs::SettingsMessage);
    EXPECT_THAT(TextOf("UISettingsMessageScreen/Message"), ContainsRegex("500.*\\+100.*-100.*-100"));
    TapToOpen("UISettingsMessageScreen/Close", ScreenIDs::Settings);
    EXPECT_FALSE(Tamsel::WinScoreHigh().Value());

    Close(ScreenIDs::Settings);
    OpenSettings();
    // The section unfolded earlier is still open when the settings return, and the one never
    // unfolded is still closed.
    EXPECT_TRUE(IsShown("Winning250"));
    EXPECT_FALSE(IsShown("Sounds"));
}

TEST_F(SettingsStory, LinksOpenThePagesAndAnEscapedMail) {
    SitDown();
    OpenSettings();
    Unfold("Information");
    for (const char* link : {"PrivacyPolicy", "TermsOfUse", "PrivacySettings", "ContactUs"})
        Tap(link);

    const std::string pages = "https://www.spades.example/game/spades/en/";
    // Without required consent, PrivacySettings opens the same page as PrivacyPolicy. The mail
    // pattern allows no raw space, line break or further & in the subject or body.
    ASSERT_THAT(OpenedUrls(),
                ElementsAre(pages + "privacy-policy", pages + "terms-of-service", pages + "privacy-policy",
                            MatchesRegex("mailto:support@spades.example\\?subject=[^ &]*&body=[^ &\n]*")));
    EXPECT_THAT(UnescapeUrl(OpenedUrls().back()), HasSubstr("&body=\n\n\n\nSystem Info: \r\n Device Model: "));
}

TEST_F(SettingsStory, PrivacySettingsShowTheFormWhereConsentIsRequired) {
    Start([] { World::Get<Device>().EditSettings().Consent.Required = true; });
    // Answers the form shown at the start, so that the one accepted below is the form opened from
    // the settings.
    Tap("DeclineConsent");
    Open(ScreenIDs::Settings, Layers::TablePopup);
    Unfold("Information");
    Tap("PrivacySettings");
    Tap("AcceptConsent");
    EXPECT_THAT(OpenedUrls(), IsEmpty());
}

TEST_F(SettingsStory, AFailureWhileOpeningIsReportedAndTheScreenStillCloses) {
    SitDown();
    {
        // The tap lives only inside this block. It breaks the pause event while the settings open,
        // and is gone before they are closed.
        const EventTap sabotage([](IFluxEvent event) {
            if (event.Is<PauseGameEvent>())
                throw Error("no pause");
        });
        OpenSettings();
    }
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre("[SettingsScreen] OnPush Failed - no pause"));
    TakeComplaints();
    TapToOpen("UISettingsScreen/Close", ScreenIDs::Game);
}

TEST_F(SettingsStory, AChosenLanguageRedrawsTheSettingsAndIsKept) {
    // With every language on offer, translated or not.
    const auto offerAll = [] {
        Node::Create("Localization")
            .Add<LocalizationManager>(LoadData<LocalizationDatabase>("texts", "LocalizationDatabase"));
    };
    // The set-up is passed to both starts, so the language must still be on offer when the kept
    // choice is checked.
    Start(offerAll);
    Open(ScreenIDs::Settings, Layers::TablePopup);
    TapToOpen("UISettingsScreen/Languages", ScreenIDs::Language);
    EXPECT_EQ(TextOf("UILanguageScreen/ja"), "日本語");
    TapToOpen("UILanguageScreen/de", ScreenIDs::Settings);
    // Shows that the text really differs from the English one. Otherwise the title check below
    // would pass even if nothing had changed.
    EXPECT_NE(Localize(Text::SETTINGS), "Settings");
    EXPECT_EQ(TextOf("UISettingsScreen/Title"), Localize(Text::SETTINGS));

    Quit();
    Start(offerAll);
    Open(ScreenIDs::Language, Layers::SettingsPage);
    EXPECT_TRUE(Find("UILanguageScreen/de").GetBool("selected"));
}

TEST_F(SettingsStory, ElevenQuickTapsAndTheCodeGrantDeveloperAccess) {
    SitDown();
    const Owner listener;
    int grants = 0;
    World::Get<DeveloperAccess>().OnGranted.Connect(listener, [&] { ++grants; });
    OpenSettings();
    EXPECT_EQ(TextOf("Version"), "v" + Device::AppVersion());
    // Seven quick taps switch the label to the build number but do not open the gate.
    TapVersion(7);
    EXPECT_THAT(TextOf("Version"), MatchesRegex("Build: [0-9]+"));
    // A second without taps starts the count over. That is why the next 10 do not open the gate
    // although 17 were made in all, and the 11th does.
    Advance(1);
    TapVersion(10);
    EXPECT_FALSE(IsOpen(ScreenIDs::DeveloperGate));
    TapVersion(1);
    WaitForScreen(ScreenIDs::DeveloperGate);

    EnterCode("1");
    // The right code is refused here because it follows a wrong entry without a Clear.
    EnterCode("*31907#");
    EXPECT_EQ(TextOf("UIDeveloperGate/Display"), "ERROR");
    EXPECT_EQ(grants, 0);

    // Clearing the error lets the same code through, and access is granted exactly once.
    Tap("UIDeveloperGate/Clear");
    EnterCode("*31907#");
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(IsOpen(ScreenIDs::DeveloperGate));
}

} // namespace
} // namespace spades
