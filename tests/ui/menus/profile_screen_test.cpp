/*
 * Checks the profile and the screens reached from it: statistics, name, country and avatar.
 * Changes are made through the controls and then compared in two places, on the screen and in the
 * file that the embedded backend writes. Helpers from MenuStory bring the game to the table, where
 * opening the profile pauses it.
 */
#include "driver/auto_player.h"
#include "driver/result_steps.h"
#include "menu_story.h"
#include "platform/backend/embedded_backend.h"
#include "platform/files.h"
#include "progression/levels/level_manager.h"
#include "rewards/avatars/avatar_manager.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

using namespace testing;

struct BackendFile {
    UserInfo User;
    SPADES_RECORD(User)
};

class ProfileStory : public MenuStory {
protected:
    void OpenProfile() { TapToOpen("UIGameScreen/Profile", ScreenIDs::ProfileScreen); }

    // Set rather than typed, as pasted text is.
    void Rename(std::string_view name) {
        // After a refused name the name screen is already open, so a loop can call this again
        // without going back to the profile.
        if (!IsOpen(ScreenIDs::UserName))
            TapToOpen("ChangeName", ScreenIDs::UserName);
        TextField(Find("NickName")).SetText(name);
        Tap("UIUserNameScreen/Done");
        Advance(2);
    }

    // Reads the backend's file afresh on each call, so a match proves that the change was stored
    // and not merely shown.
    UserInfo UserAtBackend() const {
        const std::string file = Files::Read(DataFolder() + "/" + EmbeddedBackend::kFileName).value();
        return FromJson<BackendFile>(file).User;
    }
};

TEST_F(ProfileStory, TheProfileAndTheStatisticsAgreeWithTheGamePlayed) {
    TableSteps::SitDown(*this);
    // The player's side bids and takes 4 + 3 = 7 tricks, worth 70 points, so 200 becomes 270. That
    // passes the winning score of 250 and ends the game after this one round.
    EndRoundWith(*this, {.ScoresBefore = {200, 0}, .Bids = {4, 3, 3, 3}, .Tricks = {4, 3, 3, 3}});
    AutoPlayer(*this, EGameMode::Relaxed).PlayUntil([this] { return IsOnTop(ScreenIDs::Menu); });

    Open(ScreenIDs::ProfileScreen, Layers::LeaguePlayer);
    EXPECT_EQ(TextOf("GamesPlayed/Value"), "1");
    EXPECT_EQ(TextOf("RoundsPlayed/Value"), "1");
    EXPECT_EQ(TextOf("WinRate/Value"), "100%");
    // The line sits in a panel that is still folded.
    EXPECT_FALSE(IsShown("GAMES_WON"));
    Unfold("CompetitivePanel");
    EXPECT_EQ(TextOf("CompetitivePanel/GAMES_WON/Value"), "0");
    Unfold("LevelPanel");
    EXPECT_EQ(TextOf("LevelPanel/TOTAL/Value"), std::to_string(LevelManager::Instance().GetTotalEarnedXP()));
    Close(ScreenIDs::ProfileScreen);

    Open(ScreenIDs::Settings, Layers::TablePopup);
    TapToOpen("UISettingsScreen/Statistics", ScreenIDs::Statistics);
    for (const auto& [line, value] : {std::pair{"GAMES_WON", "1"}, {"GAMES_LOST", "0"}, {"HIGH_SCORE_GAME", "270"}})
        EXPECT_EQ(TextOf(Format("RelaxedPanel/{0}/Value", line)), value);
}

TEST_F(ProfileStory, TheWinRateAndTheCrestFollowTheRecords) {
    // No games at all must give 0% rather than a division by zero, and 1 win in 3 gives 33%. The
    // crest needs both a league and level 4: the first case lacks the level, the second the
    // league.
    const struct {
        int Won, Lost, Level;
        bool InLeague;
        const char* Rate;
        bool Good, Crest;
    } cases[] = {
        {0, 0, 3, true, "0%", false, false}, {1, 1, 4, false, "50%", true, false}, {1, 2, 4, true, "33%", false, true}};
    SitDown();
    Tamsel::SetLeagueTier(ELeagueType::Platinum);
    for (const auto& c : cases) {
        Tamsel::GamesWon().Set(c.Won);
        Tamsel::GamesLost().Set(c.Lost);
        Tamsel::IsUserInLeague().Set(c.InLeague);
        LevelManager::Instance().Debug_SetLevel(c.Level);
        OpenProfile();
        EXPECT_TRUE(Paused());
        EXPECT_EQ(TextOf("WinRate/Value"), c.Rate);
        EXPECT_EQ(Find("WinRate/Value").GetColor("color").g == 1, c.Good);
        // A hidden crest counts as an empty text, so one comparison covers both its presence and
        // its name.
        EXPECT_EQ(IsShown("UIProfileScreen/LeagueName") ? TextOf("LeagueName") : "", c.Crest ? "Platinum" : "");
        Close(ScreenIDs::ProfileScreen);
        EXPECT_FALSE(Paused());
    }

    // As the leagues open it: the pause is theirs.
    Dispatcher::Dispatch(PauseGameEvent{true});
    // The game was paused before the profile opened, so closing the profile must leave it paused,
    // unlike in the loop above.
    Open(ScreenIDs::ProfileScreen, Layers::LeaguePlayer);
    Close(ScreenIDs::ProfileScreen);
    EXPECT_TRUE(Paused());
}

TEST_F(ProfileStory, ABadNameIsRefusedAndAnEmptyOneChangesNothing) {
    SitDown();
    OpenProfile();
    const std::string before = Tamsel::UserName().Value();
    // A name needs 3 to 16 characters once invisible ones and outer spaces are gone. The second
    // entry shrinks to "ab", and the two foxes count as 2 although they take 8 bytes. The last two
    // fail for broken UTF-8 and for a swear word inside a longer one.
    for (const char* name : {"ab", "a\x01\u200Bb  ", "🦊🦊", "seventeen letters", "Ann\xC3\x28\xFF", "BigFUCKer"}) {
        Rename(name);
        EXPECT_EQ(TextOf("UIGenericMessage/Title"), "Invalid name") << name;
        TapToOpen("Accept", ScreenIDs::UserName);
    }
    // A blank name closes the screen without a complaint, and the backend keeps the old name.
    Rename("   ");
    EXPECT_TRUE(IsOnTop(ScreenIDs::ProfileScreen));
    EXPECT_EQ(UserAtBackend().nickname, before);
}

TEST_F(ProfileStory, AGoodNameReachesTheBackendAndTheProfile) {
    SitDown();
    OpenProfile();
    // Control characters, direction marks and line separators are dropped, while markup stays as
    // plain text. The Cyrillic name has 16 characters in 31 bytes, so the limit must count
    // characters.
    for (const auto& [typed, kept] : {std::pair{" A\x01n\u200Bn ", "Ann"},
                                      {"\u202EBo\u200Fb\u2066", "Bob"},
                                      {"Cy\u2028ra\u2029", "Cyra"},
                                      {"Шестнадцать букв", "Шестнадцать букв"},
                                      {"<b>🦊</b>", "<b>🦊</b>"}}) {
        Rename(typed);
        EXPECT_EQ(TextOf("UIProfileScreen/PlayerName"), kept);
        EXPECT_EQ(UserAtBackend().nickname, kept);
    }
}

TEST_F(ProfileStory, AChosenCountryReachesTheBackendAndTheFlag) {
    SitDown();
    OpenProfile();
    TapToOpen("ChangeCountry", ScreenIDs::CountryScreen);
    Type("Filter", "peru");
    Tap("Country_pe");
    TapToOpen("UICountryScreen/Continue", ScreenIDs::ProfileScreen);
    Advance(2);
    EXPECT_EQ(Image(Find("ChangeCountry/Flag")).GetSprite(), "emoji:🇵🇪");
    EXPECT_EQ(UserAtBackend().country_code, "pe");
}

TEST_F(ProfileStory, TheAvatarShowsEachChoiceInFrontOfThePickerAndClosesIt) {
    SitDown();
    OpenProfile();
    TapToOpen("ChangeAvatar", ScreenIDs::AvatarSelectionScreen);
    const AvatarManager& avatars = AvatarManager::Instance();
    const AvatarList classics = avatars.GetAvatarsByCategory(EAvatarCategory::Normal);
    // Looks for an avatar that is not the current one and whose cell can be tapped, so that the
    // choice makes a visible change.
    const auto other = std::ranges::find_if(classics, [&](const Avatar* avatar) {
        return avatar->ID != avatars.AvatarID() && CanTap("Cell_" + avatar->ID);
    });
    ASSERT_NE(other, classics.end());
    Tap("Cell_" + (*other)->ID);
    Advance(2);
    EXPECT_EQ(Image(Find("ChangeAvatar/Picture")).GetSprite(), avatars.GetSprite((*other)->SvID));

    // With the picker open, the same control closes it and leads back to the profile.
    TapToOpen("ChangeAvatar", ScreenIDs::ProfileScreen);
    EXPECT_FALSE(Find("ChangeAvatar").OverridesSorting());
    EXPECT_EQ(UserAtBackend().icon, (*other)->SvID);
    EXPECT_TRUE(Paused());
}

} // namespace
} // namespace spades
