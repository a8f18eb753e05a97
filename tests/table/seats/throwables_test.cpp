/*
 * Checks the bars from which items are thrown at other seats, and the throw itself: price, sound,
 * flight, hit and return to the pool. The fixture grants 100 diamonds and resumes a game, so a
 * test can open a bar by tapping an avatar straight away.
 */
#include "seats_test.h"
#include "table/pools/objects_spawner.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

class ThrowablesTest : public SeatsTest {
protected:
    ThrowablesTest() {
        Tamsel::Diamonds().Set(100);
        Resume();
        Advance(2);
    }

    float Distance(const Node& item, std::string_view seat) const {
        return (item.Position() - _Seats.Part(seat).Position()).Length();
    }
};

TEST_F(ThrowablesTest, OneBarIsOpenAtATimeAndGivesWayToTheGame) {
    Tap("Seat2/AvatarButton");
    Tap("Seat3/AvatarButton");
    EXPECT_FALSE(IsShown("Seat2/ThrowBar"));
    // This screen leaves the bar open, whereas the settings, pushed with the same 0 below, close
    // it.
    PushScreen(ScreenIDs::Themes, 0);
    Advance(0.3);
    EXPECT_TRUE(IsShown("Seat3/ThrowBar"));

    const std::function<void()> closers[] = {
        [this] { Tap("Seat3/AvatarButton"); },
        [] { PushScreen(ScreenIDs::Settings, 0); },
        [] { Dispatcher::Dispatch(HintClickedEvent{}); },
        [] {
            Dispatcher::Dispatch(CardPlayedEvent{HumanSeat, CardOf("2D")});
        },
    };
    for (const auto& close : closers) {
        ASSERT_TRUE(IsShown("Seat3/ThrowBar"));
        close();
        Advance(0.2);
        EXPECT_FALSE(IsShown("Seat3/ThrowBar"));
        // Reopens the bar for the next closer, whose ASSERT then confirms that it is open.
        Tap("Seat3/AvatarButton");
    }
}

TEST_F(ThrowablesTest, ABarReopenedWhileItFoldsStaysOpen) {
    Tap("Seat4/AvatarButton");
    // After 0.05 seconds the bar is still folding, so the third tap lands in the middle of its
    // closing.
    Tap("Seat4/AvatarButton", 0.05);
    Tap("Seat4/AvatarButton");
    EXPECT_TRUE(Probe::TapPoint(_Seats.Part("Seat4/Egg")));
}

TEST_F(ThrowablesTest, EachItemCostsItsPriceFliesBurstsAndReturnsToItsPool) {
    for (const std::string name : {"Tomato", "Egg", "Rose"}) {
        SCOPED_TRACE(name);
        const int before = Tamsel::Diamonds().Value();
        Tap("Seat2/AvatarButton");
        Tap("Seat2/" + name, 0.3);
        EXPECT_EQ(TextOf("Seat2/" + name + "/Value"), std::to_string(before - Tamsel::Diamonds().Value()));
        EXPECT_FALSE(IsShown("Seat2/ThrowBar"));
        EXPECT_THAT(_Sounds, testing::Contains(name + "Thrown"));

        const Node item = Probe::Find("Image").Parent();
        // A moment after the tap the item is under way, clear of both thrower and target, and
        // turning.
        EXPECT_GT(std::min(Distance(item, "Seat1"), Distance(item, "Seat2")), 0.5f);
        EXPECT_NE(item.Part("Image").Rotation(), 0);
        Advance(0.9);
        EXPECT_NEAR(Distance(item, "Seat2"), 0, 0.01f);
        EXPECT_TRUE(item.Part("HitEffect").IsActive());
        EXPECT_FALSE(item.Part("Image").IsActive());
        // With this wait the next throw comes 0.3 + 0.9 + 1.6 + 0.3 = 3.1 seconds after the last,
        // just past the three seconds a player must wait between throws.
        Advance(1.6);
        EXPECT_EQ(ObjectsSpawner::Instance().ObjectPools().at(name).CountInactive(), 1);
    }
}

TEST_F(ThrowablesTest, AThrowThePlayerCannotPayForClosesTheBarAndNothingFlies) {
    Tamsel::Diamonds().Set(0);
    Tap("Seat2/AvatarButton");
    Tap("Seat2/Tomato");
    EXPECT_FALSE(IsShown("Seat2/ThrowBar"));
    EXPECT_THAT(_Sounds, testing::Not(testing::Contains(Sfx::TomatoThrown)));
    EXPECT_THAT(CurrentGame().ThrownItemsHistory(), testing::IsEmpty());
}

TEST_F(ThrowablesTest, ThePlayerThrowsOnceInThreeSecondsAndOneItemFliesAtATime) {
    Tap("Seat2/AvatarButton");
    Tap("Seat2/Egg");
    // Read after the egg is paid for, so the throws refused below must leave it as it is.
    const int diamonds = Tamsel::Diamonds().Value();
    Dispatcher::Dispatch(ThrowItemEvent{.Throwable = EThrowable::Rose, .SourcePlayerID = 4, .TargetPlayerID = 1});
    Tap("Seat4/AvatarButton");
    // Comes 0.6 seconds after the egg and is refused. The 2.5 seconds then bring the time to 3.1,
    // so the next tap is accepted, on a bar that has stayed open.
    Tap("Seat4/Tomato", 2.5);
    EXPECT_EQ(Tamsel::Diamonds().Value(), diamonds);
    EXPECT_THAT(_Sounds, testing::Not(testing::Contains(Sfx::RoseThrown)));

    Tap("Seat4/Egg", 1.2);
    EXPECT_LT(Tamsel::Diamonds().Value(), diamonds);
    EXPECT_NEAR(Distance(Probe::Find("HitEffect"), "Seat4"), 0, 0.01f);
}

} // namespace
} // namespace spades
