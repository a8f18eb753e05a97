/*
 * Drives the avatar picker in the running app: tests tap named cells, then read the outcome from
 * the screen's nodes, the avatar manager and the diamond balance. Most open the picker directly
 * with a set balance, while the first comes through the profile at a live table, so that the seat
 * picture can be compared too. Purchases, adverts and counting numbers take time, so the waits
 * between taps are part of what is tested. Restarts in between show what was saved.
 */
#include "ads/ads_manager.h"
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/avatars/widgets/ui_avatar_pool_object.h"
#include "support/app_test.h"
#include "support/telemetry.h"
#include "table/pools/objects_spawner.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

using testing::ElementsAre;

class AvatarPickerTest : public AppTest {
protected:
    static constexpr ScreenID Picker = ScreenIDs::AvatarSelectionScreen;

    static AvatarManager& Avatars() { return AvatarManager::Instance(); }

    void OpenWith(int diamonds) {
        Tamsel::Diamonds().Set(diamonds);
        Open(Picker, Layers::AvatarSelection);
    }

    // Waiting first makes a missing advert fail as "an advert" and not as a cell that ignored its
    // tap.
    void TapForAdvert(std::string_view cell) {
        WaitUntil(
            "an advert", [] { return AdsManager::Instance().HasRewarded(); }, 120);
        Tap(cell);
    }

    // Returns the names of the ticked cells in screen order. Comparing the whole list shows both
    // that the new cell is ticked and that the old one has lost its tick.
    std::vector<std::string> CheckedCells() const {
        std::vector<std::string> cells;
        for (const Node& check : Find(Picker.Name).Parts("Check"))
            if (check.IsActive())
                cells.push_back(check.Parent().Name());
        return cells;
    }

    std::string ShownBalance() const { return TextOf("UIAvatarSelectionScreen/Balance"); }
    Sprite SeatPicture() const { return Image(Find("Seat1/Portrait/Picture")).GetSprite(); }
};

TEST_F(AvatarPickerTest, ABoughtAvatarIsPaidForOnceShowsAtTheTableAndLasts) {
    TableSteps::SitDown(*this);
    TableSteps::TakeSuggestedBid(*this);
    TableSteps::WaitForTurn(*this);
    Tamsel::Diamonds().Set(500);
    Tap("UIGameScreen/Profile");
    Tap("UIProfileScreen/ChangeAvatar");
    WaitForScreen(Picker);
    EXPECT_THAT(CheckedCells(), ElementsAre("Cell_Fox"));

    Tap("Cell_Lion");
    WaitForScreen(ScreenIDs::GenericMessage);
    // The point is kept because the first tap may already have taken the button away. The second
    // tap then lands on the same spot, and 500 - 200 = 300 further down shows that it cost
    // nothing.
    const Vec2 accept = *Probe::TapPoint(Find("Accept"));
    TapAt(accept);
    TapAt(accept);
    const Sprite lion = Avatars().GetAvatar("Lion")->Sprite();
    EXPECT_EQ(SeatPicture(), lion);
    EXPECT_EQ(Image(Find("UIGameScreen/Profile").Part("Picture")).GetSprite(), lion);
    EXPECT_EQ(Image(Find("ChangeAvatar/Picture")).GetSprite(), lion);
    EXPECT_THAT(CheckedCells(), ElementsAre("Cell_Lion"));
    EXPECT_EQ(TextOf("UIAvatarSelectionScreen/Change"), "-200");
    // The label has to count down from the old 500 and not jump to 300, so a reading above 400
    // catches it early in the count.
    WaitUntil("the count from the old balance", [&] { return std::stoi(ShownBalance()) > 400; });
    Advance(1.5);
    EXPECT_EQ(ShownBalance(), "300");
    EXPECT_FALSE(IsShown("UIAvatarSelectionScreen/Change"));

    // The restart drops what was held in memory, so the picture and the 300 must come from the
    // saved records.
    TableSteps::RestartWithoutGift(*this);
    TableSteps::WaitForBidTurn(*this);
    EXPECT_EQ(SeatPicture(), lion);
    EXPECT_EQ(Tamsel::Diamonds().Value(), 300);
}

TEST_F(AvatarPickerTest, APurchaseCompletesWithoutItsCellAndLeavesALaterChoiceAlone) {
    Start();
    OpenWith(500);
    Tap("Cell_Lion");
    Tap("Accept");
    // Scrolls the lion's cell out of view while its purchase is still running. The assertion below
    // guards this premise, without which the test would prove nothing about a missing cell.
    Find("Premium").Set("contentX", 700);
    Advance(0.05);
    ASSERT_FALSE(IsShown("Cell_Lion"));
    Tap("Cell_Panda");
    // Neither the end of the purchase nor the back-end's late answers to earlier choices may undo it.
    EXPECT_FALSE(RunUntil([] { return Avatars().AvatarID() != "Panda"; }, 4));
    EXPECT_TRUE(Avatars().IsAvatarUnlocked("Lion"));
    EXPECT_EQ(ShownBalance(), "300");
    EXPECT_FALSE(IsShown("UIAvatarSelectionScreen/Change"));
    EXPECT_THAT(CheckedCells(), ElementsAre("Cell_Panda"));
}

TEST_F(AvatarPickerTest, AdvertsUnlockAnAvatarOverARestartAndACancelledOneDoesNotCount) {
    Start();
    OpenWith(0);
    // This avatar comes from the wheel, so its cell gives a hint and takes no tap.
    EXPECT_TRUE(IsShown("Cell_Unicorn/WheelHint"));
    EXPECT_FALSE(CanTap("Cell_Unicorn"));

    TapForAdvert("Cell_Parrot");
    // An advert closed early leaves the count at 0/2, though an event for the avatar is still
    // logged.
    Tap("CloseAd");
    Advance(1);
    EXPECT_EQ(TextOf("Cell_Parrot/Price"), "0/2");
    EXPECT_THAT(Telemetry::Events(), testing::Contains(testing::EndsWith(" id=Parrot")));
    TapForAdvert("Cell_Parrot");
    // Four seconds let the advert run to its end, which moves the count to 1/2.
    Advance(4);
    EXPECT_EQ(TextOf("Cell_Parrot/Price"), "1/2");

    // The 1/2 must survive the restart, so that one more advert is enough.
    TableSteps::RestartWithoutGift(*this);
    TableSteps::WaitForBidTurn(*this);
    OpenWith(0);
    TapForAdvert("Cell_Parrot");
    Advance(4);
    EXPECT_FALSE(IsShown("Cell_Parrot/Price"));
    EXPECT_EQ(Image(Find("Cell_Parrot/Avatar/Picture")).Tint(), Color());
    // Unlocking does not choose: the fox stays until the parrot's cell is tapped.
    EXPECT_EQ(Avatars().AvatarID(), "Fox");
    Tap("Cell_Parrot");
    Advance(2);

    Restart();
    EXPECT_EQ(Avatars().AvatarID(), "Parrot");
}

TEST_F(AvatarPickerTest, AnAdvertCountsEvenIfThePickerClosesUnderIt) {
    Start();
    OpenWith(0);
    TapForAdvert("Cell_Bee");
    // The picker goes while the advert is playing, so the reward must not depend on the screen
    // that asked for it.
    PopScreen(Picker);
    Advance(4);
    EXPECT_TRUE(Avatars().IsAvatarUnlocked("Bee"));
}

TEST_F(AvatarPickerTest, WhatTheWheelGaveShowsOnComingBack) {
    Start();
    OpenWith(0);
    Tap("UIAvatarSelectionScreen/Wheel");
    WaitForScreen(ScreenIDs::FortuneWheel);
    // Stands in for wheel prizes won while the picker lies beneath, which must refresh its cells
    // and balance on return.
    Avatars().UnlockAvatar("Dragon", EAvatarUnlockMode::Collect);
    Tamsel::AddDiamonds(40);
    Tap("UIFortuneWheelScreen/Close");
    WaitForScreen(Picker);
    EXPECT_EQ(ShownBalance(), "40");
    EXPECT_FALSE(IsShown("Cell_Dragon/WheelHint"));
    EXPECT_TRUE(CanTap("Cell_Dragon"));
}

TEST_F(AvatarPickerTest, TheFlyingIconLandsAndReturnsToItsPoolOnce) {
    Start();
    ObjectsSpawner& spawner = ObjectsSpawner::Instance();
    UIAvatarPoolObject& icon = *spawner.Take<UIAvatarPoolObject>("Avatar");
    icon.Animate(Avatars().GetAvatar("Dragon"), 1, {0, 0}, {2, -3}, Layers::FortuneWheel, 1, 1, 1);
    // Just before the end of the flight the icon must be close to x = 2; the next step carries it
    // past the end.
    Advance(0.95);
    EXPECT_NEAR(icon.Self().Position().x, 2, 0.2);
    Advance(0.1);
    // The flight is over by now, so this clears an icon that has already gone back. A count of 1
    // shows that it was not pooled twice.
    icon.Clear();
    EXPECT_EQ(spawner.ObjectPools().at("Avatar").CountInactive(), 1);
}

} // namespace
} // namespace spades
