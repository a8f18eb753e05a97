/*
 * Checks how ObjectsSpawner lends out pooled objects: Take hands over a PoolObject, Release puts
 * it back hidden, and a later Take may return the same one. The tests share the spawner through
 * Instance.
 */
#include "table/pools/objects_spawner.h"

#include "support/world_test.h"

namespace spades {
namespace {

using ObjectsSpawnerTest = WorldTest;

TEST_F(ObjectsSpawnerTest, AReleasedObjectWaitsHiddenAndComesBackWithoutItsLayer) {
    ObjectsSpawner& spawner = ObjectsSpawner::Instance();
    PoolObject* star = spawner.Take("Star");
    const Node screen = Node::Create("Screen");
    star->Self().SetParent(screen);
    star->SetLayer(210);
    EXPECT_EQ(star->Self().SortingOrder(), 210);

    star->Release();
    EXPECT_FALSE(star->Self().IsActive());
    EXPECT_THROW(star->Release(), Error);
    // Destroying the screen takes its children along, so the star is there for the next Take only
    // if its release moved it out from under the screen.
    screen.DestroyImmediately();

    ASSERT_EQ(spawner.Take("Star"), star);
    EXPECT_TRUE(star->Self().IsActive());
    EXPECT_FALSE(star->Self().OverridesSorting());
    EXPECT_NE(spawner.Take("Star"), star);
}

TEST_F(ObjectsSpawnerTest, KeepsNoMoreThanItsMaximum) {
    ObjectsSpawner& spawner = ObjectsSpawner::Instance();
    // The nodes counted below are CoinPrefab, so this call is expected to leave a Diamonds pool
    // that is already there as it was.
    spawner.AddPool("Diamonds", 1, 1, "StarPrefab");
    std::vector<PoolObject*> diamonds;
    for (int i = 0; i < 41; ++i)
        diamonds.push_back(spawner.Take("Diamonds"));
    for (PoolObject* diamond : diamonds)
        diamond->Release();
    Step();
    EXPECT_EQ(spawner.Self().Parts("CoinPrefab").size(), 40u);
    EXPECT_THAT(_Complaints, testing::IsEmpty());
}

TEST_F(ObjectsSpawnerTest, GivesNothingWithoutAPoolOrATemplate) {
    ObjectsSpawner& spawner = ObjectsSpawner::Instance();
    spawner.AddPool("Confetti", 1, 5, "NoSuchTemplate");
    EXPECT_EQ(spawner.Take("Confetti"), nullptr);
    EXPECT_EQ(spawner.Take("NoSuchPool"), nullptr);
}

} // namespace
} // namespace spades
