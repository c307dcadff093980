/*
 * These tests cover the water lanes, static ones with stones and turtles and moving ones with a
 * stream of logs. Some run a whole level through Generate; others set the generator's carried
 * state by hand and start a single static lane on it. Static lanes are judged by their occupied
 * cells and by lastLaneUsedPositions, which a finished lane leaves on the generator for the next
 * one. Moving lanes are stepped through time and judged by log speeds, spacing and the gap
 * triggers behind the logs. Tests that depend on chance fix the random seed before the lane is
 * generated.
 */
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "src/playfield/GapCollider.h"
#include "tests/playfield/PlayfieldFixture.h"

using namespace playfield_test;

namespace {

class WaterLaneTest : public PlayfieldTest {
protected:
    // Gives the platforms in child order, which for logs is the order of spawning: the first is
    // the oldest and furthest along. The component check leaves out sharks, which hang on the same
    // parent in a static lane.
    static std::vector<RiverPlatform*> Platforms(RiverLaneManager& lane) {
        std::vector<RiverPlatform*> out;
        for (engine::GameObject* o : ChildrenOf(*lane.platformsParent))
            if (auto* p = o->GetComponent<RiverPlatform>()) out.push_back(p);
        return out;
    }
    static std::set<int> CellsOf(RiverLaneManager& lane, RiverPlatform::PlatformType type) {
        std::set<int> out;
        for (RiverPlatform* p : Platforms(lane))
            if (p->platformTypeOption == type) out.insert(engine::Mathf::RoundToInt(p->transform().localPosition().z));
        return out;
    }
    static int Tiles(RiverPlatform& log) {
        int n = 0;
        for (engine::Transform* c : log.transform().Children())
            if (c->gameObject().GetComponent<PlatformTile>()) ++n;
        return n;
    }
    // How far the lane moved a log's back gap trigger back from where the template has it.
    static float GapOf(RiverPlatform& log) {
        // A log's tiles run back from local z 0, so the template has the trigger on the last tile,
        // at 1 minus the tile count. For 3 tiles that is -2; if the lane has moved it to -5, the
        // gap is -2 - (-5) = 3.
        return static_cast<float>(1 - Tiles(log)) - log.gapColliderBackTrans->localPosition().z;
    }
    // One code per cell from -zMax to zMax: 0 leaves it free, 1 puts a stone, 2 a turtle. A lane
    // of zMax 2 therefore takes five codes.
    RiverStaticLaneConfig& StaticLane(std::vector<int> codes) {
        auto& s = AddLane<RiverStaticLaneConfig>();
        s.platfromsSpawnPositions = std::move(codes);
        return s;
    }
    RiverMovingLaneConfig& MovingLane(float speed, int minGap, int maxGap) {
        auto& m = AddLane<RiverMovingLaneConfig>();
        // Equal limits leave nothing to draw, so the tests can count on the exact speed.
        m.lanesMinSpeed = m.lanesMaxSpeed = speed;
        m.minGap = minGap;
        m.maxGap = maxGap;
        // Small and medium take 30 each and large gets the rest, so all three sizes turn up.
        m.smallLogSpawnRate = 30;
        m.mediumLogSpawnRate = 30;
        return m;
    }
    // A static lane copy started by hand on the generator's current state.
    RiverLaneManager& StartStaticLaneByHand(const RiverStaticLaneConfig& config) {
        engine::GameObject* copy = engine::Instantiate(engine::Templates::Get("RiverLaneStatic"));
        auto* lane = copy->GetComponent<RiverLaneManager>();
        // Set before SpawnPlatforms, since Instantiate gives a bare copy without the settings the
        // generator would make. The caller has to have called Spawner() and filled in zMax and any
        // carried cells by then.
        lane->isStatic = true;
        lane->SpawnPlatforms(config);
        return *lane;
    }
};

// Runs each TEST_P once per seed, with the seed as the parameter.
class WaterLaneSeeds : public WaterLaneTest, public ::testing::WithParamInterface<std::uint32_t> {};

}  // namespace

TEST_F(WaterLaneTest, FixedStaticLayoutPlacesStonesAndTurtlesAFrameEach) {
    StaticLane({0, 1, 0, 2, 0});
    // With zMax 2, code index i lands in cell i - 2: the stone at index 1 goes to -1 and the
    // turtle at index 3 to 1.
    Generate(2);
    auto* lane = LaneAt<RiverLaneManager>(0);
    // The used cells are published only when the layout is finished, so null here means that the
    // lane is still placing platforms.
    EXPECT_FALSE(spawner->lastLaneUsedPositions);
    world.Frame();
    EXPECT_FALSE(spawner->lastLaneUsedPositions);
    world.Frame();
    ASSERT_TRUE(spawner->lastLaneUsedPositions) << "done two frames after it starts";
    EXPECT_EQ(*spawner->lastLaneUsedPositions, (std::set<int>{-1, 1}));
    EXPECT_EQ(CellsOf(*lane, RiverPlatform::PlatformType::Static), (std::set<int>{-1}));
    EXPECT_EQ(CellsOf(*lane, RiverPlatform::PlatformType::Sinking), (std::set<int>{1}));
    // Each platform has to know its lane.
    for (RiverPlatform* p : Platforms(*lane)) EXPECT_EQ(p->riverLaneManager.Get(), lane);
}

TEST_P(WaterLaneSeeds, RandomStaticLayoutDrawsItsCellsAndLeavesTheEdgesFree) {
    // Has to come before Generate, as the cells are drawn while the lane is laid.
    engine::Random::InitState(GetParam());
    auto& s = StaticLane({});
    s.hasRandomPlatformSpawnChance = true;
    // The lane has 2 * 4 + 1 = 9 cells, and half of 9 is 4.5.
    s.staticPlaformSpawnChance = 50;  // zMax 4: trunc(4.5) = 4 cells drawn
    s.hasTurtles = true;
    s.turleSpawnChance = 50;
    Generate(4);
    ASSERT_TRUE(spawner->lastLaneUsedPositions) << "a random layout is laid in one frame";
    const std::set<int> used = *spawner->lastLaneUsedPositions;
    // Four draws can fill four cells at most; the lower bound leaves room for draws that add no
    // new cell.
    EXPECT_GE(used.size(), 2u);
    EXPECT_LE(used.size(), 4u);
    auto* lane = LaneAt<RiverLaneManager>(0);
    std::set<int> placed = CellsOf(*lane, RiverPlatform::PlatformType::Static);
    // Turtles are laid in cells of the same draw, so only stones and turtles together match the
    // used set.
    for (int z : CellsOf(*lane, RiverPlatform::PlatformType::Sinking)) placed.insert(z);
    EXPECT_EQ(placed, used);
    EXPECT_FALSE(used.contains(-4) || used.contains(4));
}

INSTANTIATE_TEST_SUITE_P(Seeds, WaterLaneSeeds, ::testing::Values(1u, 2u, 3u, 4u, 5u));

TEST_F(WaterLaneTest, CarriedCellsJoinARandomStaticLayout) {
    RiverStaticLaneConfig& config = Lane<RiverStaticLaneConfig>();
    config.hasRandomPlatformSpawnChance = true;
    // The lane draws no cells of its own, so whatever stands in it was carried over.
    config.staticPlaformSpawnChance = 0;
    config.ignorePrev = false;
    LanesSpawner& s = Spawner();
    s.zMax = 4;
    // Stands for a previous static water lane that used cells 0 and 2. Generate is not called
    // here, so zMax is set by hand too.
    s.lastLaneType = RiverLanesSpawnConfig::LaneType::WaterStatic;
    s.lastLaneUsedPositions = std::make_shared<std::set<int>>(std::set<int>{0, 2});
    RiverLaneManager& lane = StartStaticLaneByHand(config);
    EXPECT_EQ(CellsOf(lane, RiverPlatform::PlatformType::Static), (std::set<int>{0, 2}));
    EXPECT_EQ(*s.lastLaneUsedPositions, (std::set<int>{0, 2}));

    // The generator still holds cells 0 and 2 from the first lane, so an empty second lane shows
    // that ignorePrev alone keeps them out.
    config.ignorePrev = true;
    RiverLaneManager& ignoring = StartStaticLaneByHand(config);
    EXPECT_TRUE(Platforms(ignoring).empty());
}

TEST_F(WaterLaneTest, SharkGetsTheFreeInnerCellsAndTheLaneStillStoresItsPlatforms) {
    // With zMax 2 the inner cells are -1, 0 and 1. In the first case 0 is taken, which leaves -1
    // and 1. In the second the edge cells -2 and 2 are free, but they are not offered to the
    // shark.
    struct Case {
        std::vector<int> codes;
        std::set<int> used;
        std::set<int> free;
    } cases[] = {
        {{1, 0, 1, 0, 1}, {-2, 0, 2}, {-1, 1}},
        {{0, 1, 2, 1, 0}, {-1, 0, 1}, {}},  // every inner cell taken: an empty set
    };
    int x = 0;
    for (const Case& c : cases) {
        auto& config = Lane<RiverStaticLaneConfig>();
        config.platfromsSpawnPositions = c.codes;
        config.hasSharkStatic = true;
        LanesSpawner& s = Spawner();
        s.zMax = 2;
        engine::LogCapture log;
        RiverLaneManager& lane = StartStaticLaneByHand(config);
        // Each case gets its own x, so the two lanes do not lie on top of each other.
        lane.transform().SetPosition({static_cast<float>(x++), 0, 0});
        // Platforms are placed one per frame and a case has three at most, so five frames see the
        // lane finished.
        world.Frames(5);
        FakeShark* shark = nullptr;
        for (engine::GameObject* o : ChildrenOf(*lane.platformsParent))
            if (auto* f = o->GetComponent<FakeShark>()) shark = f;
        ASSERT_NE(shark, nullptr);
        // Proves that the empty set of the second case was really handed over and is not just the
        // fake's initial value.
        EXPECT_EQ(shark->setups, 1);
        EXPECT_EQ(shark->cells, c.free);
        EXPECT_FLOAT_EQ(shark->transform().localPosition().y, 0.3f) << "at the template's own local position";
        EXPECT_TRUE(log.Contains("TestShark"));
        EXPECT_EQ(*s.lastLaneUsedPositions, c.used);
    }
}

// The size functions are static and work on the config alone, so this needs neither a world nor
// the fixture.
TEST(LogSizes, ForcedSizesWinLargestFirstAndDrawsSplitAtTheRates) {
    RiverMovingLaneConfig c;
    // Two flags at once show the order: large wins over small here, and medium over small below.
    c.spawnLarge = c.spawnSmall = true;
    EXPECT_EQ(RiverLaneManager::GetRandomizedMovingPlatform(c), RiverLaneManager::LargeLog);
    c.spawnLarge = false;
    c.spawnMedium = true;
    EXPECT_EQ(RiverLaneManager::GetRandomizedMovingPlatform(c), RiverLaneManager::MediumLog);
    c.spawnMedium = false;
    EXPECT_EQ(RiverLaneManager::GetRandomizedMovingPlatform(c), RiverLaneManager::SmallLog);

    RiverMovingLaneConfig rates;
    rates.smallLogSpawnRate = 30;
    rates.mediumLogSpawnRate = 30;
    rates.largeLogSpawnRate = 0;  // not consulted
    // Sizes are 0 small, 1 medium, 2 large, and a limit belongs to the larger size: 29.9 is below
    // 30 and small, 30 is already medium, and 60 = 30 + 30 is large.
    const std::pair<float, int> draws[] = {{0, 0}, {29.9f, 0}, {30, 1}, {59.9f, 1}, {60, 2}, {100, 2}};
    for (auto [r, size] : draws) EXPECT_EQ(RiverLaneManager::LogSizeForDraw(rates, r), size) << r;
}

TEST_F(WaterLaneTest, EveryLogOfALaneHasTheLanesGapBehindIt) {
    // Lane 0 has equal limits and so a known gap; the eight lanes after it have a real range to
    // draw from.
    MovingLane(1, 3, 3);
    for (int i = 0; i < 8; ++i) MovingLane(1, 1, 3);
    Generate(2);
    world.Seconds(3);
    for (int x = 0; x < 9; ++x) {
        auto* lane = LaneAt<RiverLaneManager>(x);
        ASSERT_NE(lane, nullptr);
        auto logs = Platforms(*lane);
        ASSERT_GE(logs.size(), 2u) << x;
        const float gap = GapOf(*logs[0]);
        for (RiverPlatform* log : logs) EXPECT_FLOAT_EQ(GapOf(*log), gap) << "drawn once per lane";
        if (x == 0) {
            EXPECT_FLOAT_EQ(gap, 3) << "minGap = maxGap";
        } else {
            // The upper limit is left out of the draw, so 1 to 3 gives 1 or 2. With equal limits
            // that value itself is used, as on lane 0.
            EXPECT_TRUE(gap == 1 || gap == 2) << gap << " on lane " << x;
        }
    }
}

TEST_F(WaterLaneTest, FirstLogRunsFastUntilSyncedThenTheStreamKeepsTheGap) {
    // A range from 2 to 3 can give only 2, which is the gap the spacing below is checked against.
    MovingLane(1.5f, 2, 3);
    Generate(2);
    auto* lane = LaneAt<RiverLaneManager>(0);
    ASSERT_NE(lane, nullptr);
    auto logs = Platforms(*lane);
    ASSERT_EQ(logs.size(), 1u);
    engine::Ref<RiverPlatform> first = logs[0];
    EXPECT_FLOAT_EQ(first->platformSpeed, 30);
    EXPECT_EQ(first->riverLaneManager.Get(), lane);
    EXPECT_FLOAT_EQ(lane->orignalRiverSpeed, 1.5f);
    // The two steps bracket the 0.75 seconds of the fast run: still at 30 after 0.7, down to the
    // lane's speed after 0.8. In that time the log covers about 30 * 0.75 = 22.5 units, which
    // fills the lane early.
    world.Seconds(0.7f);
    EXPECT_FLOAT_EQ(first->platformSpeed, 30);
    world.Seconds(0.1f);
    EXPECT_FLOAT_EQ(first->platformSpeed, 1.5f) << "synced after 0.75 s, with no log ahead";
    auto later = Platforms(*lane);
    ASSERT_GE(later.size(), 2u);
    EXPECT_FLOAT_EQ(later[1]->platformSpeed, 24) << "a later log runs at 24 until it meets the log ahead";

    world.Seconds(6);
    logs = Platforms(*lane);
    ASSERT_GE(logs.size(), 3u);
    int pairs = 0;
    for (std::size_t i = 1; i < logs.size(); ++i) {
        RiverPlatform& ahead = *logs[i - 1];
        RiverPlatform& behind = *logs[i];
        // A log's front gap trigger is switched off when it has met the log ahead. Until then it
        // is still catching up at 24, and its spacing means nothing.
        if (behind.gapColliderFront->collider->enabled()) continue;  // not joined yet
        ++pairs;
        EXPECT_FLOAT_EQ(behind.platformSpeed, 1.5f);
        const float spacing = ahead.transform().localPosition().z - behind.transform().localPosition().z;
        // Measured from front tile to front tile, so the length of the log ahead counts: behind a
        // log of 3 tiles at z 5, the next one stands at z 0.
        EXPECT_NEAR(spacing, static_cast<float>(Tiles(ahead)) + 2, 1e-3) << "gap of 2 free cells";
    }
    EXPECT_GE(pairs, 2);
}

TEST_F(WaterLaneTest, LogsDriftAlongTheLaneAndLeaveAtTheFarEnd) {
    MovingLane(4, 1, 2);  // lane 0: turned, logs drift toward world -z
    MovingLane(4, 1, 2);  // lane 1: logs drift toward world +z
    Generate(2);
    // Longer than the 0.75-second fast run, so the second measured below is spent entirely at the
    // lane's speed of 4.
    world.Seconds(1);
    auto* turned = LaneAt<RiverLaneManager>(0);
    auto* straight = LaneAt<RiverLaneManager>(1);
    // Held as Ref because the logs are destroyed later in the test; a Ref then tests false, where
    // a raw pointer would dangle.
    engine::Ref<RiverPlatform> a = Platforms(*turned).front();
    engine::Ref<RiverPlatform> b = Platforms(*straight).front();
    // World z is compared because lane 0 is turned: in local z the logs of both lanes move toward
    // plus.
    const float za = a->transform().position().z, zb = b->transform().position().z;
    world.Seconds(1);
    EXPECT_NEAR(a->transform().position().z - za, -4, 0.1);
    EXPECT_NEAR(b->transform().position().z - zb, 4, 0.1);
    world.Seconds(8);
    EXPECT_FALSE(a) << "its tile met the despawn volume";
    EXPECT_FALSE(b);
    for (RiverLaneManager* lane : {turned, straight}) {
        auto logs = Platforms(*lane);
        EXPECT_FALSE(logs.empty()) << "the stream goes on";
        for (RiverPlatform* log : logs) EXPECT_LT(log->transform().localPosition().z, 17.5f);
    }
}

TEST_F(WaterLaneTest, ANewestLogThatLeftDuringTheLongWaitCountsAsClear) {
    // At 0.2 units a second a log that stops short of the clear point takes long to pass it, which
    // brings the lane into its long wait.
    MovingLane(0.2f, 1, 2);
    Generate(2);
    auto* lane = LaneAt<RiverLaneManager>(0);
    // Step until the newest log has stayed behind z -13 for over a second: the lane is in its
    // 9-second wait.
    engine::Ref<RiverPlatform> waiting;
    float behindFor = 0;
    // The frame limit ends the search if the wait never comes, and the assertion after the loop
    // then fails.
    for (int frame = 0; frame < 3600 && behindFor < 1.2f; ++frame) {
        world.Frame();
        RiverPlatform* newest = lane->lastSpawnedMovingPlatform.Get();
        const bool behind = newest && newest->transform().localPosition().z <= RiverLaneManager::SpawnClearZ;
        // The time counts for one and the same log. When a new log becomes the newest, or the
        // newest passes the clear point, the count starts again from 0.
        if (behind && waiting == newest) {
            behindFor += engine::testing::World::FrameTime;
        } else {
            waiting = behind ? newest : nullptr;
            behindFor = 0;
        }
    }
    ASSERT_GE(behindFor, 1.2f);
    engine::Destroy(&waiting->gameObject());
    // Covers the whole wait, however much of it had already passed when the log was destroyed.
    world.Seconds(9.0f);
    // The destroyed log would leave this Ref empty, so a live one can only be a later log.
    EXPECT_TRUE(lane->lastSpawnedMovingPlatform) << "a new log replaced the one that left";
}

TEST_F(WaterLaneTest, SharksRideOnlyLaterLogsAndAtMostOnePerFill) {
    int sharks = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        // Leaves just the one lane made for this seed, so it lies at x 0 each time.
        laneSet.riverLanesConfigArray.clear();
        auto& m = MovingLane(0.2f, 1, 2);
        m.hasSharkMoving = true;
        spawner = nullptr;
        engine::GameObject::Create("Level " + std::to_string(seed));
        Spawner().StartGeneration(0, 1);
        auto* lane = LaneAt<RiverLaneManager>(0);
        engine::Ref<RiverPlatform> first = Platforms(*lane).front();
        world.Seconds(8);
        int here = 0;
        for (RiverPlatform* log : Platforms(*lane)) {
            for (engine::Transform* c : log->transform().Children()) {
                if (!c->gameObject().GetComponent<FakeShark>()) continue;
                ++here;
                EXPECT_NE(log, first.Get()) << "no shark on the first log";
                // The shark rides at the back gap trigger, which the lane has moved by its gap,
                // and so swims behind the log's last tile.
                EXPECT_EQ(c->localPosition(), log->gapColliderBackTrans->localPosition());
                EXPECT_EQ(c->gameObject().GetComponent<FakeShark>()->setups, 0) << "a log shark gets no Setup";
            }
        }
        EXPECT_LE(here, 1) << "seed " << seed;
        sharks += here;
        // Both go before the next seed, or LaneAt could return this lane at x 0 instead of the new
        // one.
        engine::Destroy(&lane->gameObject());
        engine::Destroy(&spawner->gameObject());
        world.Frame();
    }
    // Summed over the twelve seeds, since a single fill may well have no shark.
    EXPECT_GT(sharks, 0) << "one log in ten carries a shark while armed";
}
