/*
 * Checks where a bird drops its items along a lane and when its flight ends, with a fake source
 * supplying the items. A test releases a bird after one settling frame, then steps the world while
 * watching an engine::Ref that turns false once the bird is destroyed. Dropped items are found by
 * type across the world and compared as rounded z cells. The level objects belong to the current
 * world, so a test that starts a new world has to build them again.
 */
#include "src/hazards/Bird.h"

#include <set>

#include "HazardsFixture.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "src/playfield/LanesSpawner.h"

namespace hazards_test {
namespace {

// Goes to the lane spawner and into the expected cells alike, so the two stay in step.
constexpr int ZMax = 4;

class BirdTest : public HazardTest {
protected:
    void SetUp() override {
        HazardTest::SetUp();
        Level();
    }
    // The generator's half width and the stone odds the birds draw from.
    void Level() {
        GameObject* go = GameObject::Create("Level");
        go->AddComponent<LanesSpawner>()->zMax = ZMax;
        objectives = go->AddComponent<FakeObjectives>();
        objectives->item = &engine::Templates::Get("TestItem");
    }
    // A bird released over the ground lane at `laneX`, as the lane places it.
    Bird* Release(float laneX, bool fromNegative, float items, bool always = true) {
        // The bird's local x is 0, so its world x, and that of its drops, comes from this parent.
        // This lets DropCells select items by lane.
        GameObject* obstacles = GameObject::Create("Obstacles");
        obstacles->transform().SetPosition({laneX, 0, 0});
        Bird* bird = Spawn<Bird>("Bird", {0, 1.5f, fromNegative ? -12.0f : 12.0f}, &obstacles->transform());
        // A bird starting at +12 is turned half round, so it flies toward smaller z and still
        // crosses the lane.
        if (!fromNegative) bird->transform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
        // The drop settings are made before the bird starts moving, so they already hold at its
        // first cell.
        bird->SetDrop(always, items);
        bird->StartMoving();
        return bird;
    }
    static std::vector<CollectibleObj*> Drops() { return engine::FindObjectsOfType<CollectibleObj>(); }
    // The exact comparison of x works because the lanes here sit at whole numbers. A multiset
    // keeps duplicates, so two items in one cell would fail the comparison instead of merging.
    static std::multiset<int> DropCells(float laneX) {
        std::multiset<int> cells;
        for (CollectibleObj* item : Drops())
            if (item->transform().position().x == laneX)
                cells.insert(engine::Mathf::RoundToInt(item->transform().position().z));
        return cells;
    }
    // Both ends are included: Cells(-4, 3) holds eight cells.
    static std::multiset<int> Cells(int from, int to) {
        std::multiset<int> out;
        for (int z = from; z <= to; ++z) out.insert(z);
        return out;
    }

    FakeObjectives* objectives = nullptr;
};

TEST_F(BirdTest, DropsOnTheFirstAllowedCellsAndLeavesAfterThirtyOneUnits) {
    W().Frame();
    const float released = engine::Time::time();
    engine::Ref<Bird> bird = Release(2, true, 2);

    // The first test comes just past -zMax: the item falls onto the edge cell.
    ASSERT_GE(StepUntil([&] { return !Drops().empty(); }, 3), 0);
    CollectibleObj* first = Drops()[0];
    // With no parent the item does not depend on the bird, and both drops are still counted after
    // the bird is gone.
    EXPECT_EQ(first->transform().parent(), nullptr);
    // The collider is off during the fall and on again by the check 0.55 seconds later, when the
    // item rests at y 0.
    EXPECT_FALSE(first->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(first->animator->GetBool("FromBird"));
    EXPECT_EQ(first->transform().rotation(), engine::Quaternion::Identity());
    EXPECT_GT(first->transform().position().y, 1);

    W().Seconds(0.55f);
    EXPECT_TRUE(first->GetComponent<engine::Collider>()->enabled());
    const Vector3 landed = first->transform().position();
    EXPECT_FLOAT_EQ(landed.x, 2);
    EXPECT_FLOAT_EQ(landed.y, 0);
    EXPECT_FLOAT_EQ(landed.z, -ZMax);

    // 31 units at 5 units a second.
    ASSERT_GT(StepUntil([&] { return !bird; }, 8), 0);
    // 31 / 5 gives 6.2 seconds, well inside the 8-second limit of the wait above.
    EXPECT_NEAR(engine::Time::time() - released, 31.0f / 5, 0.1f);
    EXPECT_EQ(DropCells(2), (std::multiset<int>{-4, -3}));
}

TEST_F(BirdTest, TestsEachPlayableCellOnceAndSkipsBlockedOnes) {
    struct Case {
        const char* name;
        bool fromNegative;
        float items;
        std::vector<int> obstacles;
        std::multiset<int> cells;
    };
    // A bird tests eight of the nine cells from -4 to 4 and leaves out the far edge: -4 to 3 when
    // coming from -12, and -3 to 4 from the other side. A blocked cell uses up no item, so two
    // items with -4 blocked land on -3 and -2.
    const std::vector<Case> cases = {
        {"many items, from -12", true, 20, {}, Cells(-ZMax, ZMax - 1)},
        {"many items, from +12", false, 20, {}, Cells(-ZMax + 1, ZMax)},
        {"no items", true, 0, {}, {}},
        {"edge cell blocked", true, 2, {-4}, {-3, -2}},
        {"inner cell blocked", true, 3, {-3}, {-4, -2, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Fresh replaced the world and with it the spawner and fake from SetUp, so both are built
        // again before the bird needs them.
        Level();
        W().Frame();
        for (int z : c.obstacles) MakeObstacle({2, 0, static_cast<float>(z)});
        engine::Ref<Bird> bird = Release(2, c.fromNegative, c.items);
        ASSERT_GT(StepUntil([&] { return !bird; }, 8), 0);
        W().Seconds(0.6f);
        EXPECT_EQ(DropCells(2), c.cells);
    }
}

TEST_F(BirdTest, WithoutAlwaysDropItDropsAtAboutOneCellInThree) {
    W().Frame();
    std::vector<engine::Ref<Bird>> birds;
    // With 100 items for eight cells the supply cannot run out, so the odds alone limit the drops.
    // The birds are released without a frame between them, so waiting for the last one covers the
    // others.
    for (int lane = 0; lane < 12; ++lane) birds.emplace_back(Release(static_cast<float>(2 * lane), true, 100, false));
    ASSERT_GT(StepUntil([&] { return !birds.back(); }, 8), 0);
    // 12 birds over 8 playable cells each: 96 draws, a third of them drops.
    const std::size_t drops = Drops().size();
    // About 32 drops are expected, with a standard deviation near 4.6. The accepted range of 19 to
    // 47 leaves roughly three deviations on either side, so chance rarely fails the test.
    EXPECT_GT(drops, 18u);
    EXPECT_LT(drops, 48u);
}

TEST_F(BirdTest, ALongFrameCountsOneUnit) {
    W().Frame();
    engine::Ref<Bird> bird = Release(2, true, 0);
    W().Frame(0.5f);  // 2.5 units in one frame
    ASSERT_TRUE(bird);
    EXPECT_EQ(bird->DestroyCounter(), 1);
    // The counter rises by one per frame however far the bird moved, so 29 more long frames bring
    // it from 1 to 30.
    W().Frames(29, 0.5f);
    ASSERT_TRUE(bird);
    EXPECT_EQ(bird->DestroyCounter(), 30);
    W().Frame(0.5f);
    // The frame before this one brings the count to 31 and ends the flight; this one lets the
    // destruction take effect before the Ref is read.
    W().Frame();
    EXPECT_FALSE(bird);
}

TEST_F(BirdTest, OddsThatNeverAnswerSkipTheDropInsteadOfAskingForever) {
    objectives->item = nullptr;
    W().Frame();
    engine::Ref<Bird> bird = Release(2, true, 2);
    ASSERT_GT(StepUntil([&] { return !bird; }, 8), 0);
    EXPECT_TRUE(Drops().empty());
    // Each of the eight cells asks up to the limit and then gives up. A failed cell uses up no
    // item, so a bird with two items still tries all eight.
    EXPECT_EQ(objectives->asks, 2 * ZMax * Bird::MaxItemAsks);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no item to drop"));
}

}  // namespace
}  // namespace hazards_test
