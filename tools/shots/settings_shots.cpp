/*
 * Stages the settings page and the screens around it, such as language, rating, statistics and
 * profile. They open over a table in one of two ways: OpenOverTable plays on to the player's turn
 * and leaves the records of a beginner, while OpenAsVeteran first writes in a long record, a
 * league and a level. Several shots then tap on from there, to a section, a star or another
 * screen.
 */
#include "app/records/tamsel.h"
#include "app/store/spades_store.h"
#include "driver/table_steps.h"
#include "progression/levels/level_manager.h"
#include "shots/shot.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

void OpenOverTable(Driver& app, ScreenID id, int layer) {
    TableSteps::SitDown(app);
    TableSteps::TakeSuggestedBid(app);
    TableSteps::WaitForTurn(app);
    app.Open(id, layer);
}

void OpenSections(Driver& app, std::initializer_list<std::string> sections) {
    OpenOverTable(app, ScreenIDs::Settings, Layers::TablePopup);
    // Preferences becomes a tap on Preferences/Header. The pause lets one section unfold before
    // the next header is tapped; an empty list leaves the page as it opens.
    for (const std::string& section : sections) {
        app.Tap(section + "/Header");
        app.Advance(0.3);
    }
}

// A player of some weeks' standing.
void OpenAsVeteran(Driver& app, ScreenID id, int layer) {
    TableSteps::SitDown(app);
    TableSteps::WaitForBidTurn(app);
    const GameModeStats* relaxed = SpadesStore::Instance()->StatsData().GetStats(EGameMode::Relaxed);
    // GetStats gives read-only access, so the const is cast away to overwrite the figures in
    // place. The braces name no members: the figures follow the order in which GameModeStats
    // declares them, and a member added or moved there shifts their meaning.
    const_cast<GameModeStats&>(*relaxed) = {41, 23, 388, 342, 231, 3, 8, 301, 274, 19, 14, 22, 0, 11, 6};
    // These totals have to agree with the figures above: 41, 23 and 231 recur, and 231 rounds won
    // with 157 lost make the 388 there.
    Tamsel::GamesWon().Set(41);
    Tamsel::GamesLost().Set(23);
    Tamsel::RoundsWon().Set(231);
    Tamsel::RoundsLost().Set(157);
    Tamsel::IsUserInLeague().Set(true);
    Tamsel::SetLeagueTier(ELeagueType::Gold);
    LevelManager::Instance().Debug_SetLevel(12);
    // Asked for after the level is set, so that the share is of what level 12 needs. Multiplying
    // first matters in whole numbers, where 3 / 5 alone would be 0.
    LevelManager::Instance().AddXP(LevelManager::Instance().XpToNextLvl() * 3 / 5);
    app.Open(id, layer);
}

void Rate(Driver& app, std::string_view star) {
    OpenOverTable(app, ScreenIDs::RateUs, Layers::RateUs);
    app.Tap(star);
}

const Shot settings("UISettingsScreen", [](Driver& app) { OpenSections(app, {}); });
const Shot preferences("UISettingsScreen-preferences", [](Driver& app) { OpenSections(app, {"Preferences"}); });
const Shot rules("UISettingsScreen-rules", [](Driver& app) { OpenSections(app, {"GameRules", "VisualStyles"}); });
const Shot links("UISettingsScreen-links", [](Driver& app) { OpenSections(app, {"HowTo", "Information"}); });

const Shot language("UILanguageScreen",
                    [](Driver& app) { OpenOverTable(app, ScreenIDs::Language, Layers::SettingsPage); });

const Shot gate("UIDeveloperGate", [](Driver& app) {
    OpenOverTable(app, ScreenIDs::DeveloperGate, Layers::DeveloperGate);
    for (const char* key : {"Key*", "Key4", "Key2"})
        app.Tap(key);
});

const Shot rate("UIRateScreen", [](Driver& app) { Rate(app, "Star4"); });

const Shot feedback("UIRateScreen-feedback", [](Driver& app) {
    // The feedback box is reached by way of three stars and Submit, so both taps have to come
    // before the typing.
    Rate(app, "Star3");
    app.Tap("Submit");
    app.Type("Feedback", "I love the card faces. Could my partner be a little bolder when bidding?");
});

const Shot statistics("UIStatisticsScreen",
                      [](Driver& app) { OpenAsVeteran(app, ScreenIDs::Statistics, Layers::SettingsPage); });
const Shot profile("UIProfileScreen",
                   [](Driver& app) { OpenAsVeteran(app, ScreenIDs::ProfileScreen, Layers::Profile); });
const Shot picking("UIProfileScreen-avatar", [](Driver& app) {
    OpenAsVeteran(app, ScreenIDs::ProfileScreen, Layers::Profile);
    app.Tap("ChangeAvatar");
    app.WaitForScreen(ScreenIDs::AvatarSelectionScreen);
});
// The profile again, but without the veteran's record, so that it shows a player who has just
// begun.
const Shot newcomer("UIProfileScreen-new",
                    [](Driver& app) { OpenOverTable(app, ScreenIDs::ProfileScreen, Layers::Profile); });
const Shot userName("UIUserNameScreen", [](Driver& app) { OpenOverTable(app, ScreenIDs::UserName, Layers::UserName); });

} // namespace
} // namespace spades
