/*
 * Generates ground lanes through the lane spawner and checks what ends up on them: random or
 * listed obstacles, items, crabs, trampolines, trains and birds. Lanes are built by routines
 * spread over frames, so most tests generate, step the world and then read the children of a
 * lane's obstaclesParent by cell. An obstacle lane finally stores its occupied cells in the
 * spawner's lastLaneUsedPositions. The next lane can use that record to keep a path clear, and the
 * tests use it as the sign that a lane is finished.
 */
#include <cmath>

#include "engine/core/Random.h"

#include "tests/playfield/PlayfieldFixture.h"

using namespace playfield_test;

namespace {

class GroundLaneTest : public PlayfieldTest {
protected:
    // Frames until the lane generator holds a stored set (at most 50).
    int FramesUntilStored() {
        int frames = 0;
        // Tests for the presence of a set, not its content: an empty stored set also ends the
        // wait. The limit stops the loop if a lane never stores one.
        while (!spawner->lastLaneUsedPositions && frames < 50) {
            world.Frame();
            ++frames;
        }
        // Returns 0 when the lane was already finished during generation.
        return frames;
    }
    // Picks the lane's children that carry the given component, in child order, so found[0] is the
    // crab placed first.
    template <class C>
    static std::vector<C*> Actors(RiverBorderLaneManager& lane) {
        std::vector<C*> out;
        for (engine::GameObject* o : ChildrenOf(*lane.obstaclesParent))
            if (auto* c = o->GetComponent<C>()) out.push_back(c);
        return out;
    }
};

// Each seed gives another random layout, so the checks have to hold for any draw and not for one
// lucky layout.
class GroundLaneSeeds : public GroundLaneTest, public ::testing::WithParamInterface<std::uint32_t> {};
// The parameter turns the crabs of the fixed layout on or off.
class GroundLaneCrabCodes : public GroundLaneTest, public ::testing::WithParamInterface<bool> {};

}  // namespace

TEST(GroundLaneCounts, RandomLayoutAimsAtTruncOfTheChanceAndNeverMoreThanTheLane) {
    struct Case {
        float chance;
        int zMax;
        int cells;
    } cases[] = {{50, 3, 3}, {14, 3, 0}, {60, 3, 4}, {50, 4, 4}, {100, 3, 7}, {250, 3, 7}, {0, 3, 0}, {-20, 3, 0}};
    // A lane has 2 * zMax + 1 cells. For 60 on zMax 3 that is 7 * 0.6 = 4.2, cut to 4, and for 14
    // it is 0.98, cut to 0. Chances above 100 stop at all 7 cells and negative ones at none.
    for (const Case& c : cases)
        EXPECT_EQ(LanesSpawner::RandomCellCount(c.chance, c.zMax), c.cells) << c.chance << " on zMax " << c.zMax;
}

TEST_P(GroundLaneSeeds, RandomLayoutCostsAFramePerInnerObstacleAndStoresOnlyThose) {
    const std::uint32_t seed = GetParam();
    // Seeded before generation, so a failing layout can be repeated from its parameter.
    engine::Random::InitState(seed);
    {
        AddGround(60);  // zMax 3: trunc(4.2) = 4 distinct cells drawn
        Generate(3);
        auto* lane = LaneAt<RiverBorderLaneManager>(0);
        ASSERT_NE(lane, nullptr);
        const int frames = FramesUntilStored();
        const std::set<int> used = *spawner->lastLaneUsedPositions;
        EXPECT_EQ(frames, static_cast<int>(used.size())) << seed;
        // Four distinct cells are drawn from -3 to 3. At most two of them can be the edges -3 and
        // 3, which are not stored, so two to four remain.
        EXPECT_GE(used.size(), 2u);
        EXPECT_LE(used.size(), 4u);
        // The walls always stand from zMax outward, four cells on each side. The drawn inner cells
        // are added to them below.
        std::set<int> expected = {-6, -5, -4, -3, 3, 4, 5, 6};
        for (int z : used) {
            EXPECT_LT(std::abs(z), 3) << "edges are not stored";
            expected.insert(z);
        }
        EXPECT_EQ(ObstacleCells(*lane->obstaclesParent), expected);
        // This obstacle shows up only beyond the edge on the positive side, never at 3 itself or
        // on the negative side.
        EXPECT_EQ(CellsNamed(*lane->obstaclesParent, "ObsNewTest"), (std::set<int>{4, 5, 6}));
        EXPECT_FALSE(lane->isTrain);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GroundLaneSeeds, ::testing::Values(1u, 2u, 3u, 4u, 5u));

TEST_F(GroundLaneTest, ChanceZeroStillWallsTheEdgesAndFinishesAtOnce) {
    AddGround(0);
    Generate(3);
    // A missing set and an empty one mean different things: this lane is finished but occupies
    // nothing.
    ASSERT_TRUE(spawner->lastLaneUsedPositions) << "stored in the frame the lane starts";
    EXPECT_TRUE(spawner->lastLaneUsedPositions->empty());
    auto* lane = LaneAt<RiverBorderLaneManager>(0);
    EXPECT_EQ(ObstacleCells(*lane->obstaclesParent), (std::set<int>{-6, -5, -4, -3, 3, 4, 5, 6}));
    // Counting the children as well catches two obstacles in one cell, which the set of cells
    // would hide.
    EXPECT_EQ(ChildrenOf(*lane->obstaclesParent).size(), 8u);
}

TEST_P(GroundLaneCrabCodes, FixedLayoutCodesPlaceWhatTheyNameAndCostFramesOnlyForCrabsAndBlanks) {
    const bool crabs = GetParam();
    {
        auto& g = AddLane<GroundLaneConfig>();
        // Switches from drawing cells to the list below, with one code per cell: entry i belongs
        // to z = i - 4.
        g.hasRandomObstaclesSpawnChance = false;
        //                        z: -4  -3   -2  -1  0  1  2  3   4
        g.obstaclesSpawnPositions = {1, -10, 2, 3, 4, 5, 0, -3, 6};
        // In a fixed layout this value only decides whether crabs appear. With 0 the crab still
        // stands at z = -2, where the code 2 is, and with -1 there is none.
        g.firstCrabPosition = crabs ? 0 : -1;
        g.crabsSpeed = 3.5f;
        Spawner();
        objectives->item = engine::Templates::Find("TestItem");
        objectives->star = engine::Templates::Find("TestStar");
        objectives->types = {engine::Templates::Find("TestItem"), engine::Templates::Find("TestItemB")};
        engine::LogCapture log;
        Generate(4);
        const int frames = FramesUntilStored();
        EXPECT_EQ(frames, 3) << "codes 2, 0 and -3 cost a frame each, crab or not";
        // Only code 1 counts as an occupied cell. Unlike in the random layout, the edge cell -4 is
        // stored here.
        EXPECT_EQ(*spawner->lastLaneUsedPositions, (std::set<int>{-4}));
        auto* lane = LaneAt<RiverBorderLaneManager>(0);
        engine::Transform& parent = *lane->obstaclesParent;
        EXPECT_TRUE(log.Contains("STAR SPAWNED"));
        EXPECT_EQ(CellsNamed(parent, "TestStar"), (std::set<int>{-3}));
        EXPECT_EQ(CellsNamed(parent, "TestItem"), (std::set<int>{-1, 0})) << "code 3 from the stone pie, code 4 type 0";
        EXPECT_EQ(CellsNamed(parent, "TestItemB"), (std::set<int>{1})) << "code 5 is the second type";
        // The name check is a prefix match, so it covers "TestItemB" too.
        for (engine::GameObject* o : ChildrenOf(parent))
            if (o->name().rfind("TestItem", 0) == 0 || o->name() == "TestStar") {
                EXPECT_FLOAT_EQ(o->transform().localPosition().y, 0.5f);
            }
        // Exactly one request was made, from code 3. Codes 4 and 5 take their item from the list
        // of types and ask for nothing.
        EXPECT_EQ(objectives->asked, (std::vector<RiverPlatform::PlatformType>{RiverPlatform::PlatformType::Static}));
        auto found = Actors<FakeCrab>(*lane);
        if (crabs) {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_FLOAT_EQ(found[0]->transform().localPosition().z, -2);
            EXPECT_FLOAT_EQ(found[0]->moveSpeed, 3.5f);
            EXPECT_FLOAT_EQ(found[0]->laneX, 0);
        } else {
            EXPECT_TRUE(found.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FirstCrab, GroundLaneCrabCodes, ::testing::Bool());

TEST_F(GroundLaneTest, TrampolineTargetsTheLastLaneOrFacesBackToLaneZero) {
    AddGround(0);                    // lane 0: trampolinePosistion 0 means none
    auto& middle = AddGround(100);   // every cell drawn
    // Makes the lane respect the cells carried over from lane 0, unlike the last lane. The two
    // final checks compare these cases.
    middle.ignorePrev = false;
    middle.trampolinePosistion = 2;
    auto& last = AddGround(100);
    last.trampolinePosistion = -1;
    last.isLastLane = true;
    Generate(3);
    // With zMax 3 a lane has at most five inner obstacles at a frame each, so 20 frames are ample
    // for both filled lanes.
    world.Frames(20);
    auto* lane0 = LaneAt<RiverBorderLaneManager>(0);
    auto* lane1 = LaneAt<RiverBorderLaneManager>(1);
    auto* lane2 = LaneAt<RiverBorderLaneManager>(2);
    EXPECT_TRUE(Actors<FakeTrampoline>(*lane0).empty());
    auto t1 = Actors<FakeTrampoline>(*lane1);
    auto t2 = Actors<FakeTrampoline>(*lane2);
    ASSERT_EQ(t1.size(), 1u);
    ASSERT_EQ(t2.size(), 1u);
    EXPECT_EQ(t1[0]->target, 2) << "N - 1";
    EXPECT_EQ(t1[0]->transform().localPosition(), (engine::Vector3{0, 0.25f, 2})) << "at the template's own height";
    EXPECT_NEAR(t1[0]->transform().localEulerAngles().y, 0, 0.01);
    // There is no lane further on, so the trampoline points back to the start and is turned by 180
    // degrees.
    EXPECT_EQ(t2[0]->target, 0);
    EXPECT_NEAR(t2[0]->transform().localEulerAngles().y, 180, 0.01);
    EXPECT_FALSE(ObstacleCells(*lane1->obstaclesParent).contains(2)) << "carry-over keeps the trampoline free";
    EXPECT_TRUE(ObstacleCells(*lane2->obstaclesParent).contains(-1)) << "ignorePrev lets an obstacle share it";
}

TEST_F(GroundLaneTest, CrabLanePlacesTwoCrabsAndOnlyTheFirstTakesTheLaneSpeed) {
    AddGround(0);
    auto& crabs = AddLane<GroundLaneConfig>();
    crabs.isCrabLane = true;
    crabs.firstCrabPosition = -2;
    crabs.secondCrabPosition = 1;
    crabs.crabsSpeed = 2.5f;
    crabs.trampolinePosistion = 1;  // crab lanes have none
    Generate(3);
    // Taken when lane 0 has already stored its empty set, because a lane with chance 0 finishes in
    // its first frame. Any later change would come from the crab lane.
    const auto stored = spawner->lastLaneUsedPositions;
    world.Frames(4);
    auto* lane = LaneAt<RiverBorderLaneManager>(1);
    auto found = Actors<FakeCrab>(*lane);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_FLOAT_EQ(found[0]->transform().localPosition().z, -2);
    EXPECT_FLOAT_EQ(found[0]->transform().localPosition().y, 0.1f) << "keeps the copy's own height";
    EXPECT_FLOAT_EQ(found[0]->moveSpeed, 2.5f);
    EXPECT_FLOAT_EQ(found[1]->transform().localPosition().z, 1);
    EXPECT_FLOAT_EQ(found[1]->moveSpeed, 7) << "the template's speed";
    for (auto* c : found) EXPECT_FLOAT_EQ(c->laneX, 1);
    // A crab lane is closed by a single obstacle on each side, not by the four of an obstacle
    // lane.
    EXPECT_EQ(ObstacleCells(*lane->obstaclesParent), (std::set<int>{-3, 3}));
    EXPECT_TRUE(Actors<FakeTrampoline>(*lane).empty());
    EXPECT_EQ(spawner->lastLaneUsedPositions, stored) << "a crab lane stores nothing";
}

TEST_F(GroundLaneTest, TrainLaneWarnsRunsAndClearsItsTrainOnItsTimetable) {
    auto& rails = AddLane<GroundLaneConfig>();
    rails.isTrainLane = true;
    rails.isCrabLane = true;  // the train wins
    rails.trainSpeed = 9;
    // Equal limits remove the randomness from the pause, so the timetable below can be checked to
    // a tenth of a second.
    rails.trainFrequencyMin = rails.trainFrequencyMax = 2;
    // A plain lane between the two train lanes: the change of side follows the train lanes, not
    // the lane index.
    AddGround(0);
    auto& rails2 = AddLane<GroundLaneConfig>();
    rails2.isTrainLane = true;
    rails2.trainFrequencyMin = rails2.trainFrequencyMax = 2;
    Generate(3);
    auto* lane = LaneAt<RiverBorderLaneManager>(0);
    ASSERT_TRUE(lane->isTrain);
    ASSERT_EQ(lane->laneAnimators.size(), 2u) << "one signal per signalled slot of the variant";
    // True only if every signal is on. An empty list would also give true, which is why the number
    // of signals is asserted first.
    auto signalsOn = [&] {
        for (auto& a : lane->laneAnimators)
            if (!a->GetBool("Train")) return false;
        return true;
    };
    EXPECT_TRUE(signalsOn()) << "the warning starts in the lane's first frame";
    // The checks at 0.9 s and 1.1 s bracket the train's arrival 1 s after the warning began.
    world.Seconds(0.9f);
    EXPECT_TRUE(Actors<FakeTrain>(*lane).empty());
    world.Seconds(0.2f);
    auto trains = Actors<FakeTrain>(*lane);
    ASSERT_EQ(trains.size(), 1u);
    EXPECT_FLOAT_EQ(trains[0]->speed, 9);
    EXPECT_EQ(trains[0]->transform().localPosition(), (engine::Vector3{0, 0.42f, -30}));
    EXPECT_NEAR(trains[0]->transform().localEulerAngles().y, 0, 0.01);
    auto* other = LaneAt<RiverBorderLaneManager>(2);
    auto trains2 = Actors<FakeTrain>(*other);
    ASSERT_EQ(trains2.size(), 1u);
    EXPECT_FLOAT_EQ(trains2[0]->transform().localPosition().z, 30) << "consecutive train lanes alternate";
    EXPECT_NEAR(trains2[0]->transform().localEulerAngles().y, 180, 0.01);

    world.Seconds(5.0f);  // 6.1 s
    EXPECT_FALSE(signalsOn());
    EXPECT_EQ(Actors<FakeTrain>(*lane).size(), 1u) << "the train stays through the pause";
    world.Seconds(1.8f);  // 7.9 s
    EXPECT_EQ(Actors<FakeTrain>(*lane).size(), 1u);
    // The train is cleared between 7.9 s and 8.1 s, so one whole cycle takes about 8 s, including
    // the 2 s pause.
    world.Seconds(0.2f);  // 8.1 s
    EXPECT_TRUE(Actors<FakeTrain>(*lane).empty());
    EXPECT_TRUE(signalsOn()) << "the next warning follows at once";
}

TEST_F(GroundLaneTest, BirdsComeAtOnceThenAtRandomPausesCarryingMinToMaxMinusOneItems) {
    auto& g = AddGround(0);
    g.hasBird = true;
    g.alwaysDropItem = true;
    g.minItemsDropped = 2;
    // The maximum is excluded, so the limits 2 and 3 leave 2 as the only possible count.
    g.maxItemsDropped = 3;
    Generate(3);
    auto* lane = LaneAt<RiverBorderLaneManager>(0);
    auto birds = Actors<FakeBird>(*lane);
    ASSERT_EQ(birds.size(), 1u);
    EXPECT_TRUE(birds[0]->moving);
    EXPECT_TRUE(birds[0]->always);
    EXPECT_FLOAT_EQ(birds[0]->items, 2);
    const engine::Vector3 p = birds[0]->transform().localPosition();
    EXPECT_FLOAT_EQ(p.y, 1.5f);
    // The side is random, so only the distance is checked.
    EXPECT_FLOAT_EQ(std::abs(p.z), 12);
    // The bird flies toward the other side.
    EXPECT_LT(birds[0]->transform().forward().z * p.z, 0);

    world.Seconds(19.9f);
    EXPECT_EQ(Actors<FakeBird>(*lane).size(), 1u) << "the pause is at least birdFrequencyMin";
    // At 30.1 s there is exactly one bird more, which places the pause between 19.9 s and 30.1 s.
    world.Seconds(10.2f);
    EXPECT_EQ(Actors<FakeBird>(*lane).size(), 2u);
}

TEST_F(GroundLaneTest, BirdItemCountsExcludeTheMaximum) {
    auto& g = AddGround(0);
    g.hasBird = true;
    // Such a short pause yields up to about 160 birds in 8 s, enough for each possible count to
    // turn up.
    g.birdFrequencyMin = g.birdFrequencyMax = 0.05f;
    Generate(3);  // defaults 2 and 5
    world.Seconds(8);
    std::set<int> seen;
    for (auto* b : Actors<FakeBird>(*LaneAt<RiverBorderLaneManager>(0))) seen.insert(static_cast<int>(b->items));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST_F(GroundLaneTest, ALaneAfterAnObstacleLaneKeepsTheCarriedFreeCellsClear) {
    AddGround(0);                 // stores its (empty) obstacle cells in its first frame
    auto& next = AddGround(100);  // would fill every cell
    next.ignorePrev = false;
    Generate(4);
    world.Frames(12);
    // Lane 0's free cells are all nine; the thinning generator is seeded the same every time.
    auto freeCells = std::make_shared<std::set<int>>();
    // Repeats the carry-over with the spawner's own functions: the empty set is inverted to the
    // nine cells from -4 to 4, then thinned with a proportion of 0.5.
    const std::set<int> carried =
        *LanesSpawner::ClearProportionOfUsedPositions(LanesSpawner::InvertPositionsInRange(freeCells, -4, 4), 0.5f);
    // With nothing carried over, the comparison below would pass without testing the rule.
    ASSERT_FALSE(carried.empty());
    // The edge walls for zMax 4. They stand even if -4 or 4 is among the carried cells, so the
    // loop covers only -3 to 3.
    std::set<int> expected = {-7, -6, -5, -4, 4, 5, 6, 7};
    for (int z = -3; z <= 3; ++z)
        if (!carried.contains(z)) expected.insert(z);
    EXPECT_EQ(ObstacleCells(*LaneAt<RiverBorderLaneManager>(1)->obstaclesParent), expected);
    // The stored set leaves out the walls, so only cells strictly between -4 and 4 are expected.
    EXPECT_EQ(*spawner->lastLaneUsedPositions, [&] {
        std::set<int> inner;
        for (int z : expected)
            if (z > -4 && z < 4) inner.insert(z);
        return inner;
    }());
}
