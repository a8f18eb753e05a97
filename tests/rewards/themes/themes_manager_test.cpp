/*
 * Checks which themes a player owns, which are in use, and that the catalogue's entries have their
 * pictures. Tests of saved choices restart with the fixture's own copy of the catalogue, so a
 * theme can be withdrawn or the list replaced between two starts. One test goes down to the pixels
 * of the card faces, because in a full hand the corner index is what remains visible of a covered
 * card.
 */
#include "engine/probe.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "rewards/themes/themes_manager.h"
#include "support/telemetry.h"
#include "support/world_test.h"
#include "table/cards/card_face.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Themes : public WorldTest {
protected:
    static ThemesManager& Manager() { return ThemesManager::Instance(); }
    // Edits to `_Catalogue` reach the manager here, so a test has to call this again after
    // changing it.
    void Start() {
        Restart();
        Manager().Init(_Catalogue);
    }

    ThemesDatabase _Catalogue = LoadData<ThemesDatabase>("game", "ThemesDB");
};

TEST_F(Themes, ANewPlayerHasTheFreeThemesAndEveryThemeHasItsPictures) {
    Manager().Init();
    EXPECT_THAT(Telemetry::UserProperties(),
                ElementsAre("USER_BACKGROUND=BG00", "USER_CARD_FACE=FrontCardTheme03", "USER_CARD_BACK=BackCardTheme02",
                            "USER_AVATAR_BG=AvatarBG00"));
    for (const Theme& theme : _Catalogue.Themes) {
        SCOPED_TRACE(theme.ID);
        EXPECT_EQ(Manager().IsThemeUnlocked(theme.ID), theme.Cost == 0);
        EXPECT_TRUE(HasSprite(theme.Thumbnail));
        // Each loader must answer for its own category alone; a table theme asked for as a card
        // back gives nothing.
        EXPECT_EQ(BGTheme::Load(theme.ID).has_value(), theme.Category == EThemeCategory::BG);
        EXPECT_EQ(FrontCardTheme::Load(theme.ID).has_value(), theme.Category == EThemeCategory::Front);
        EXPECT_EQ(BackCardTheme::Load(theme.ID).has_value(), theme.Category == EThemeCategory::Back);
        EXPECT_EQ(AvatarBGTheme::Load(theme.ID).has_value(), theme.Category == EThemeCategory::AvatarBG);
    }
    const FrontCardTheme faces = Manager().GetFrontCardThemeAsset().value();
    EXPECT_EQ(faces.GetCardSprite(ECardSuit::Hearts, ECardRank::Ten), "themes/faces/FrontCardTheme03/33");
    // Cards are numbered from 0 to 51, so 52 is one past the end and yields an empty name.
    EXPECT_EQ(faces.GetCardSprite(52), "");
}

// A locked card of a full hand shows its face only up to the right edge of its corner index, so nothing of the index
// may reach past it: a rank cut there reads as another, a Q as a G.
TEST_F(Themes, EveryFaceKeepsItsCornerIndexClearOfTheCardThatCoversItInAFullHand) {
    using CardFace::Index, CardFace::Width, CardFace::Height;
    // The strip just right of the index, in the index's rows, is bare paper like the paper a little further in.
    constexpr int Strip = 8, BarePaper = Strip + 6;
    for (const Theme& theme : _Catalogue.Themes) {
        const std::optional<FrontCardTheme> faces = FrontCardTheme::Load(theme.ID);
        // Themes of other categories have no faces to examine.
        if (!faces)
            continue;
        for (int card = 0; card < DeckSize; ++card) {
            // The pixels lie row by row, so the one at (x, y) has the index y * Width + x.
            const std::vector<Color> face = Probe::PictureOf(faces->GetCardSprite(card), Width, Height);
            float worst = 0;
            for (int y = Index.Top; y < Index.Bottom; ++y) {
                // The reference is taken anew in each row, 14 pixels right of the index edge and
                // so beyond the 8-pixel strip. A face whose paper changes from top to bottom is
                // therefore not mistaken for ink.
                const Color paper = face[y * Width + Index.Right + BarePaper];
                for (int x = Index.Right; x < Index.Right + Strip; ++x) {
                    const Color ink = face[y * Width + x];
                    // Keeps the largest difference in one colour channel, so a purely red stroke
                    // counts as much as a black one. The limit of 0.05 leaves room for slight
                    // shading.
                    worst = std::max(
                        {worst, std::abs(ink.r - paper.r), std::abs(ink.g - paper.g), std::abs(ink.b - paper.b)});
                }
            }
            EXPECT_LT(worst, 0.05f) << theme.ID << " draws past the index of " << Card(card).ToString();
        }
    }
}

TEST_F(Themes, AChoiceNeedsAnUnlockAndLastsUntilTheThemeIsWithdrawn) {
    Start();
    // The theme is still locked, so the call leaves the default in place.
    Manager().SetBackgroundTheme("BG07");
    EXPECT_EQ(Manager().BackgroundThemeID(), "BG00");
    Manager().UnlockTheme("BG07");
    Manager().SetBackgroundTheme("BG07");
    Start();
    EXPECT_EQ(Manager().GetBackgroundThemeAsset()->BG, "themes/tables/BG07");

    // Takes effect at the next start. A withdrawn theme can then be neither unlocked nor kept as
    // the choice, although both were saved.
    std::ranges::find(_Catalogue.Themes, "BG07", &Theme::ID)->IsAvailable = false;
    Start();
    Manager().UnlockTheme("BG07");
    EXPECT_FALSE(Manager().HasTheme("BG07"));
    EXPECT_EQ(Manager().BackgroundThemeID(), "BG00");
}

TEST_F(Themes, PickersListByCostWithTiesInCatalogueOrder) {
    using enum EThemeCategory;
    // "z" and "a" cost the same, and both the ID and the fifth value would put "a" first; only
    // catalogue order gives "z". "gone" is the cheapest background but not available, and "back"
    // belongs to another category.
    _Catalogue.Themes = {{"dear", BG, true, 9, 0, ""},
                         {"z", BG, true, 5, 2, ""},
                         {"gone", BG, false, 1, 0, ""},
                         {"a", BG, true, 5, 1, ""},
                         {"back", Back, true, 0, 0, ""}};
    Start();
    std::vector<std::string> ids;
    for (const Theme* theme : Manager().GetAvailableThemesOrderByCostAscending(BG))
        ids.push_back(theme->ID);
    EXPECT_THAT(ids, ElementsAre("z", "a", "dear"));
}

TEST_F(Themes, ADamagedFileOrAMissingCatalogueIsReported) {
    // One key without a value: the text is valid JSON, but the two lists do not match.
    SaveFile::Write(SaveFile::PathOf("ThemesData"), R"({"_Themes":{"keys":["BG00"],"values":[]}})");
    Start();
    Manager().SetBackgroundTheme("BG01");
    // A missing catalogue is reported and leaves the choice made just before untouched.
    Manager().Init(std::nullopt);
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(StartsWith("[ThemesManager] Failed to load themes data"),
                                                     StartsWith("[ThemesManager] Failed to CheckForNewThemes")));
    EXPECT_EQ(Manager().BackgroundThemeID(), "BG01");
    EXPECT_EQ(Manager().DefaultBackCardThemeID(), "BackCardTheme02");
}

} // namespace
} // namespace spades
