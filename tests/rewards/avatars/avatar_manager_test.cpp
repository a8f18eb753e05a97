/*
 * Checks how avatars are unlocked, selected, drawn at random and saved. Most tests use a catalogue
 * of four, each unlocked in a different way, and start the manager again on the same save to see
 * what lasts. The last test turns to the catalogue that ships with the game and looks for entries
 * that cannot be found or have no picture.
 */
#include "engine/bundle.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/avatars/model/sprite_db.h"
#include "support/telemetry.h"
#include "support/world_test.h"

namespace spades {
namespace {

using testing::ElementsAre;
using Category = EAvatarCategory;
using Mode = EAvatarUnlockMode;

class Avatars : public WorldTest {
protected:
    static AvatarManager& Manager() { return AvatarManager::Instance(); }
    // Serves as both first launch and relaunch. The manager is given the catalogue anew, so a
    // change made to it between two starts takes effect as an update of the game would.
    void Start() {
        Restart();
        Manager().Init(_Catalogue);
    }

    // The last number is the cost, so "bee" takes three adverts. "cat" is free and also the
    // default, to which the selection falls back.
    AvatarDatabase _Catalogue{{{"cat", 1, "", Category::Normal, Mode::Free, true, 0},
                               {"lion", 2, "", Category::Premium, Mode::Diamonds, true, 100},
                               {"bee", 3, "", Category::Collectible, Mode::Ads, true, 3},
                               {"dragon", 4, "", Category::Collectible, Mode::Collect, true, 0}},
                              "cat"};
};

TEST_F(Avatars, OnlyUnlockedAvatarsAreSelectedAndThatLasts) {
    Start();
    // 99 is not in the catalogue, and asking for it must be as harmless as asking for a locked
    // avatar.
    for (const int locked : {2, 3, 4, 99})
        Manager().SetAvatar(locked);
    EXPECT_EQ(Manager().AvatarID(), "cat");

    Manager().UnlockAvatar(2);
    Manager().SetAvatar("lion");
    Manager().UnlockAvatar("bee", Mode::Free);
    Manager().UnlockAvatar("nobody", Mode::Diamonds);
    Start();
    EXPECT_EQ(Manager().SvAvatarID(), 2);
    EXPECT_TRUE(Manager().IsAvatarUnlocked("bee"));
    // Unlocking "bee" as free is not reported as a purchase, and the unknown name leaves no trace.
    EXPECT_THAT(Telemetry::Events(), ElementsAre("purchased_avatar avatar_id=lion", "selected_avatar avatar_id=lion"));
}

TEST_F(Avatars, AdvertsCountUpToTheCost) {
    Start();
    // Progress is for avatars paid for with adverts, so one that is collected refuses it and stays
    // at 0.
    EXPECT_FALSE(Manager().AddAvatarProgress("dragon", 1));
    EXPECT_EQ(Manager().GetAvatarData("dragon")->CurrentUnlockAmount, 0);
    EXPECT_FALSE(Manager().AddAvatarProgress("bee", 2));
    Start();
    // 2 saved + 2 makes 4, which is held at the cost of 3. Further progress still answers true but
    // does not report the unlocking again.
    EXPECT_TRUE(Manager().AddAvatarProgress("bee", 2));
    EXPECT_TRUE(Manager().AddAvatarProgress("bee", 1));
    EXPECT_EQ(Manager().GetAvatarData("bee")->CurrentUnlockAmount, 3);
    EXPECT_THAT(Telemetry::Events(), ElementsAre("unlocked_avatar avatar_id=bee"));
}

TEST_F(Avatars, AWithdrawnAvatarIsDroppedAndReturnsLocked) {
    Start();
    Manager().UnlockAvatar(2);
    Manager().SetAvatar(2);
    _Catalogue.Avatars[1].IsAvailable = false;
    Start();
    EXPECT_EQ(Manager().AvatarID(), "cat");
    // The weights leave just the premium category, whose one avatar has been withdrawn, so there
    // is nothing to draw.
    EXPECT_EQ(Manager().GetRandomAvatar({0, 1, 0}), nullptr);
    _Catalogue.Avatars[1].IsAvailable = true;
    Start();
    EXPECT_TRUE(Manager().HasAvatar("lion"));
    // The purchase was dropped with the avatar, so its return does not restore it.
    EXPECT_FALSE(Manager().IsAvatarUnlocked(2));
}

TEST_F(Avatars, ADamagedFileIsReportedAndGivesTheFreeOnesAgain) {
    SaveFile::Write(SaveFile::PathOf("AvatarData"), "{");
    Start();
    EXPECT_THAT(Telemetry::Exceptions(),
                ElementsAre(testing::StartsWith("[AvatarManager] Failed to load avatar data")));
    // A save that cannot be read must still leave the player with a usable avatar.
    EXPECT_TRUE(Manager().IsAvatarUnlocked(Manager().AvatarID()));
}

TEST_F(Avatars, DrawsFollowTheOddsAndNeverMixCategories) {
    Start();
    std::map<Category, int> draws;
    for (int i = 0; i < 2000; ++i) {
        const AvatarList bots = Manager().GetRandomAvatars(3);
        // One draw picks the category for the whole group. Normal holds a single avatar, so a
        // group of three may repeat it.
        ASSERT_EQ(bots[0]->Category, bots[2]->Category);
        ++draws[bots[1]->Category];
    }
    // Out of 2000 draws, 1200 is 60 percent and 100 is 5 percent. The margins are over three
    // standard deviations wide.
    EXPECT_NEAR(draws[Category::Normal], 1200, 80);
    EXPECT_NEAR(draws[Category::Collectible], 100, 40);

    Manager().UnlockAvatar(3);
    // This draw passes over avatars already unlocked, so it yields null once the category is used
    // up.
    EXPECT_EQ(Manager().GetRandomAvatarOfCategory(Category::Collectible)->ID, "dragon");
    Manager().UnlockAvatar(4);
    EXPECT_EQ(Manager().GetRandomAvatarOfCategory(Category::Collectible), nullptr);
}

TEST_F(Avatars, TheShippedCatalogueIsSound) {
    Manager().Init();
    EXPECT_EQ(Manager().SvAvatarID(), 10007);
    const AvatarDatabase catalogue = AvatarDatabase::Load().value();
    for (const Avatar& avatar : catalogue.Avatars) {
        // Comparing addresses also catches duplicates: if two entries shared an ID, the lookup
        // would return the same one for both.
        EXPECT_EQ(catalogue.GetAvatar(avatar.SvID), &avatar);
        EXPECT_EQ(catalogue.GetAvatar(avatar.ID), &avatar);
        EXPECT_NE(avatar.Sprite(), "") << avatar.ID;
        EXPECT_EQ(Manager().IsAvatarUnlocked(avatar.ID), avatar.UnlockMode == Mode::Free) << avatar.ID;
    }
    for (const auto& [id, sprite] : SpriteDB::Shared().Sprites)
        EXPECT_TRUE(HasSprite(sprite)) << id;
}

} // namespace
} // namespace spades
