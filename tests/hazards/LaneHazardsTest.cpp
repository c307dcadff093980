// The hazards as the lanes create them: real ground lanes with the real actor templates.
#include <set>

#include "HazardsFixture.h"
#include "src/hazards/Bird.h"
#include "src/hazards/Crab.h"
#include "src/hazards/CrabAttackEvent.h"
#include "src/hazards/Shark.h"
#include "src/hazards/Train.h"
#include "src/hazards/Trampoline.h"
#include "engine/core/Scene.h"
#include "src/playfield/PlayfieldContent.h"
#include "tests/playfield/PlayfieldFixture.h"

namespace hazards_test {
namespace {

// Except for the shipped levels, a test describes its lanes with Ground(), places the frog if it
// needs one, and then calls Build(), which generates from the configs added so far. A lane's index
// is its x coordinate and the cells within it run along z, so the first config added becomes x 0
// and the fourth x 3.
class LaneHazardsTest : public playfield_test::PlayfieldTest {
protected:
    void SetUp() override {
        // The quiet switch is global to the log, so it is set before the base set-up to cover that
        // as well, and TearDown() has to release it for the tests that follow.
        engine::Log::SetQuiet(true);
        PlayfieldTest::SetUp();
        // Templates are fetched by name, so these must be registered before a test calls FrogAt()
        // or Build().
        RegisterHazardTemplates();
        RegisterPlayerTemplates();
        engine::Templates::Register("DropItem", [] {
            GameObject* go = MakeCollectible(PhysicsLayers::MatchItemLayer, {}, "DropItem");
            // The bird test counts dropped items by looking for CollectibleObj, so the item has to
            // carry one.
            go->AddComponent<CollectibleObj>()->animator = go->AddComponent<engine::Animator>();
            return go;
        });
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    GroundLaneConfig& Ground() {
        GroundLaneConfig& g = AddGround();
        // Each list holds a single template, so whichever entry a lane picks is known in advance.
        g.spawnableTrampolineTemplates = {engine::TemplateRef("Trampoline")};
        g.spawnableBirdTemplates = {engine::TemplateRef("Bird")};
        g.spawnableCrabTemplates = {engine::TemplateRef("Crab")};
        return g;
    }
    // The frog as the level has it.
    static PlayerHop* FrogAt(Vector3 at) {
        GameObject* go = engine::Instantiate(engine::Templates::Get("Frog"));
        go->transform().SetPosition(at);
        return go->GetComponent<PlayerHop>();
    }
    // Spawner() comes first, then the item the birds drop, and only then the generation that reads
    // both. The frames afterwards grow with the lane count: a four-lane level gets 4 + 3 = 7
    // frames before the test looks at it.
    void Build(int zMax, int lanes) {
        Spawner();
        objectives->item = &engine::Templates::Get("DropItem");
        Generate(zMax);
        world.Frames(lanes + 3);
    }
    // Returns the game seconds that passed until the condition held, or -1 once maxSeconds is
    // exceeded, so callers test for >= 0. The condition is checked before the first frame, which
    // means one that already holds gives 0.
    float StepUntil(const std::function<bool()>& done, float maxSeconds) {
        const float start = engine::Time::time();
        while (!done()) {
            if (engine::Time::time() - start > maxSeconds) return -1;
            world.Frame();
        }
        return engine::Time::time() - start;
    }
    // Finds a trampoline by its lane, taking the rounded x as the lane index. Null means that the
    // lane has none, so assert on it before use.
    static Trampoline* TrampolineOnLane(int x) {
        for (Trampoline* t : engine::FindObjectsOfType<Trampoline>())
            if (engine::Mathf::RoundToInt(t->transform().position().x) == x) return t;
        return nullptr;
    }
};

TEST_F(LaneHazardsTest, TrampolinesThrowToTheLastLaneAndFromTheLastLaneBackToLaneZero) {
    // The position is a z cell: lane 0 has its trampoline at z 2 and lane 3 at z -1. The different
    // cells matter, since a frog thrown back from lane 3 lands at z -1 on lane 0 and does not
    // touch the trampoline there.
    Ground().trampolinePosistion = 2;
    Ground();
    Ground();
    GroundLaneConfig& last = Ground();
    last.trampolinePosistion = -1;
    last.isLastLane = true;
    PlayerHop* frog = FrogAt({1, -0.12f, 0});
    Build(3, 4);

    ASSERT_NE(TrampolineOnLane(0), nullptr);
    ASSERT_NE(TrampolineOnLane(3), nullptr);
    EXPECT_EQ(TrampolineOnLane(0)->targetLaneIndex, 3);
    EXPECT_EQ(TrampolineOnLane(3)->targetLaneIndex, 0);

    // From the last lane the frog lands on lane 0 at the same z.
    frog->blockMove = false;
    // Placed straight onto the last lane's trampoline. After 0.3 s blockMove must have come on,
    // which shows the throw has begun; 1.2 s more are enough to land and get control back.
    frog->transform().SetPosition({3, -0.12f, -1});
    world.Seconds(0.3f);
    ASSERT_TRUE(frog->blockMove);
    world.Seconds(1.2f);
    const Vector3 landed = frog->transform().position();
    EXPECT_NEAR(landed.x, 0, 1e-4f);
    EXPECT_NEAR(landed.z, -1, 1e-4f);
    EXPECT_FALSE(frog->blockMove);
}

TEST_F(LaneHazardsTest, BirdsCarryMinToMaxLessOneItemsAndDropOnlyOnFreeCells) {
    GroundLaneConfig& lane = Ground();
    // With the random choice off, the lane takes its obstacles from the list below. The list has
    // nine entries for zMax 4, so index i stands for z = i - 4: index 2 is -2 and index 5 is 1.
    lane.hasRandomObstaclesSpawnChance = false;
    lane.obstaclesSpawnPositions = {0, 0, 1, 0, 0, 1, 0, 0, 0};  // obstacles at -2 and 1
    lane.trampolinePosistion = 3;
    lane.hasBird = true;
    lane.alwaysDropItem = true;
    // The upper bound is exclusive: a minimum of 1 and a maximum of 3 give birds with 1 or 2
    // items, never 3.
    lane.minItemsDropped = 1;
    lane.maxItemsDropped = 3;
    lane.birdFrequencyMin = 0.4f;
    lane.birdFrequencyMax = 0.6f;
    Build(4, 1);

    std::set<const Bird*> seen;
    std::multiset<float> counts;
    // 720 frames are 12 s. Each bird is counted in the frame it is first seen, because insert()
    // reports true only for a pointer not yet in the set.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        for (const Bird* bird : engine::FindObjectsOfType<Bird>())
            if (seen.insert(bird).second) counts.insert(bird->itemsToDrop);
        world.Frame();
    }
    ASSERT_GT(seen.size(), 10u);
    // Turning the multiset into a set drops the repeats, so the check asks that both counts occur
    // and that no other does.
    EXPECT_EQ(std::set<float>(counts.begin(), counts.end()), (std::set<float>{1, 2}));

    std::multiset<int> cells;
    for (CollectibleObj* item : engine::FindObjectsOfType<CollectibleObj>()) {
        cells.insert(engine::Mathf::RoundToInt(item->transform().position().z));
        EXPECT_NEAR(item->transform().position().x, 0, 1e-4f);
    }
    // Items land on every free cell (a second bird may drop onto an item still falling there),
    // never on an obstacle's or the trampoline's cell, nor beyond the edges.
    EXPECT_EQ(std::set<int>(cells.begin(), cells.end()), (std::set<int>{-4, -3, -1, 0, 2, 4}));
}

TEST_F(LaneHazardsTest, ACrabLaneCrabTakesTheLaneSpeedAndWakesForTheFrog) {
    Ground();
    GroundLaneConfig& crabs = Ground();
    // The crab lane is the second config and so lies at x 1, while the frog starts on lane 0,
    // where the crab must stay asleep.
    crabs.isCrabLane = true;
    crabs.firstCrabPosition = -2;
    crabs.crabsSpeed = 3;
    PlayerHop* frog = FrogAt({0, -0.12f, 0});
    Build(4, 2);

    std::vector<Crab*> all = engine::FindObjectsOfType<Crab>();
    ASSERT_EQ(all.size(), 1u);
    Crab* crab = all[0];
    EXPECT_FLOAT_EQ(crab->moveSpeed, 3);
    EXPECT_EQ(crab->crabState(), Crab::CrabStates::Sleep);
    frog->transform().SetPosition({1, -0.12f, 2});
    // SetPosition() only moves the frog, so the jump event is raised by hand with the same landing
    // point. The crab reacts within that call; no frame runs before the check.
    frog->OnJump.Raise({1, -0.12f, 2});
    EXPECT_EQ(crab->crabState(), Crab::CrabStates::Wake);
}

// The frog's own hops drive the crab: it wakes when the frog hops into its lane in sight, follows
// the frog's sideways hops and strikes once in reach.
TEST_F(LaneHazardsTest, TheFrogsHopsWakeTheCrabItChasesAndStrikes) {
    Ground();
    GroundLaneConfig& crabs = Ground();
    crabs.isCrabLane = true;
    crabs.firstCrabPosition = -3;
    crabs.crabsSpeed = 2;
    Ground();
    PlayerHop* frog = FrogAt({0, PlayerHop::RestHeight, 0});
    auto* lives = engine::Instantiate(engine::Templates::Get("LivesManager"))->GetComponent<LivesManager>();
    Build(4, 3);
    // at() throws when no crab was created, which fails the test here and not at a later use of
    // the pointer.
    Crab* crab = engine::FindObjectsOfType<Crab>().at(0);

    // MoveVertical(1) goes one lane up in x, and MoveHorizontal(-1) goes one cell toward +z, so
    // the sign is reversed for sideways hops. Each hop gets 0.2 s to finish before the next is
    // asked for.
    frog->MoveVertical(1);
    world.Seconds(0.2f);
    ASSERT_NEAR(frog->transform().position().x, 1, 1e-4f);
    EXPECT_EQ(crab->crabState(), Crab::CrabStates::Wake);

    // Two hops toward +z; the crab walks after the frog.
    frog->MoveHorizontal(-1);
    world.Seconds(0.2f);
    frog->MoveHorizontal(-1);
    world.Seconds(0.2f);
    ASSERT_NEAR(frog->transform().position().z, 2, 1e-4f);
    // The crab starts at z -3 and the frog waits at z 2. At speed 2 even the full distance of 5
    // takes 2.5 s, well inside the 5 s limit.
    ASSERT_GE(StepUntil([&] { return crab->crabState() == Crab::CrabStates::Attack; }, 5), 0);
    EXPECT_GT(crab->transform().position().z, 0);
    EXPECT_TRUE(crab->animator->GetBool("AttackLeft"));

    const int before = lives->CurrentLives();
    // The hit is triggered through the event component on the animator's object, so the test does
    // not depend on an animation clip playing. The life goes a moment later, hence the short wait
    // before the count.
    crab->animator->GetComponent<CrabAttackEvent>()->CrabHit();
    world.Seconds(0.05f);
    EXPECT_EQ(lives->CurrentLives(), before - 1);
}

// The shipped levels with the real lane actors: crabs, trains, trampolines, birds and sharks all
// come up and act for a while without an error.
TEST_F(LaneHazardsTest, ShippedLevelsRunWithTheRealActors) {
    AllLevelsConfig& shipped = PlayfieldContent::LoadAllLevels("AllLevelsConfig");
    // Collected across the levels, since a single level need not contain each kind of hazard.
    std::set<std::string> kinds;
    for (int level = 0; level < static_cast<int>(shipped.levels.size()); ++level) {
        SCOPED_TRACE(level);
        engine::LogCapture lines;
        // The previous level's objects were destroyed at the end of the loop, so the old spawner
        // must be forgotten before Spawner() is asked for one.
        spawner = nullptr;
        FrogAt({0, -0.12f, 0});
        engine::Instantiate(engine::Templates::Get("LivesManager"));
        LanesSpawner& s = Spawner();
        objectives->item = &engine::Templates::Get("DropItem");
        s.allLevels = &shipped;
        s.outOffBoundsLanesSetConfig = &PlayfieldContent::LoadLaneSet("OutOfBounds");
        // Takes the zero-based index and the number after it: the first level is started with 0
        // and 1.
        s.StartGeneration(level, level + 1);
        for (int frame = 0; frame < 60 * 30; ++frame) {
            if (!engine::FindObjectsOfType<Crab>().empty()) kinds.insert("crab");
            if (!engine::FindObjectsOfType<Train>().empty()) kinds.insert("train");
            if (!engine::FindObjectsOfType<Bird>().empty()) kinds.insert("bird");
            if (!engine::FindObjectsOfType<Shark>().empty()) kinds.insert("shark");
            world.Frame();
        }
        // Errors are counted before the clean-up, so this covers the set-up and the 30 s of play
        // but not the destruction of the scene.
        EXPECT_EQ(lines.CountType(engine::LogType::Error), 0);
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            engine::Destroy(root);
        // Destroy() is carried out later, not at the call, so a frame has to pass before the next
        // level is built in the same scene.
        world.Frame();
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"bird", "crab", "shark", "train"}));
}

}  // namespace
}  // namespace hazards_test
