/*
 * Puts single platforms and lanes into a test world and checks what they do over time: landings, a
 * turtle's sinking, items, joining a lane's stream, despawning and drift. Lanes and platforms are
 * made from templates and linked by hand rather than generated, so each test controls speed,
 * direction and parent. The fixture's frog, lives and objectives record what the platform code
 * does to them. Time passes only in the world's frame and second steps, so the expectations depend
 * on the order and sum of those steps.
 */
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "src/playfield/GapCollider.h"
#include "src/playfield/PhysicsLayers.h"
#include "tests/playfield/PlayfieldFixture.h"

using namespace playfield_test;
using engine::Vector3;

namespace {

class PlatformTest : public PlayfieldTest {
protected:
    // The base set-up has to run first, since objectives is used here. Spawner() is called for
    // what it sets up and its result is dropped. TestItem becomes the item handed out until a test
    // changes it.
    void SetUp() override {
        PlayfieldTest::SetUp();
        Spawner();
        objectives->item = engine::Templates::Find("TestItem");
    }
    // Sets by hand what these tests rely on. Both speed fields get the same value, so the lane
    // starts out unslowed with a known speed to return to.
    RiverLaneManager& WaterLane(bool moving, float speed = 2) {
        engine::GameObject* go =
            engine::Instantiate(engine::Templates::Get(moving ? "RiverLaneMoving" : "RiverLaneStatic"));
        auto* lane = go->GetComponent<RiverLaneManager>();
        lane->isStatic = !moving;
        lane->riverSpeed = lane->orignalRiverSpeed = speed;
        lane->direction = true;
        return *lane;
    }
    // With a lane, the platform is placed under the lane's platformsParent and z is a position
    // along the lane. With null it becomes a root object without a lane, and a test may still link
    // a lane afterwards, as the gap test does.
    RiverPlatform& Platform(const char* name, RiverLaneManager* lane, float z = 0) {
        engine::GameObject* go = lane ? engine::Instantiate(engine::Templates::Get(name), lane->platformsParent.Get())
                                      : engine::Instantiate(engine::Templates::Get(name));
        go->transform().SetLocalPosition({0, 0, z});
        auto* p = go->GetComponent<RiverPlatform>();
        p->riverLaneManager = lane;
        return *p;
    }
    // Relies on the templates having a tile as their first child.
    static PlatformTile& TileOf(RiverPlatform& p) {
        return *p.transform().GetChild(0)->gameObject().GetComponent<PlatformTile>();
    }
    static engine::Collider& ColliderOf(PlatformTile& t) { return *t.gameObject().GetComponent<engine::Collider>(); }
    // Also false when the platform has no animator, so an EXPECT_FALSE on it does not prove that
    // an animator was there.
    static bool Triggered(RiverPlatform& p, const char* trigger) { return p.animator && p.animator->GetBool(trigger); }
};

}  // namespace

// The flag given to PlatformAction tells a hop from another lane (true) from a hop along the same
// log (false). It decides the Enter trigger alone: the lane slows in either case.
TEST_F(PlatformTest, LandingOnALogSlowsItsLaneAndOnlyAHopBetweenLanesTriggersEnter) {
    RiverLaneManager& lane = WaterLane(true, 2);
    RiverPlatform& log = Platform("Log_Medium", &lane);
    RiverPlatform& stone = Platform("Stone", nullptr);
    // The lane passes speed changes on to the platforms in this list, so the log is entered by
    // hand instead of meeting a gap trigger.
    lane.syncedRiverPlatforms.push_back(&log);
    frog->turtle = &stone;

    TileOf(log).PlatformAction(false);
    EXPECT_FALSE(frog->turtle) << "every landing clears the frog's turtle";
    EXPECT_FALSE(Triggered(log, "Enter")) << "a hop along the log";
    EXPECT_TRUE(lane.isSlowed);
    EXPECT_EQ(frog->slowed.Get(), &lane);
    EXPECT_FLOAT_EQ(log.platformSpeed, 2);

    // The 5 is a marker. Had the second landing written the speed again, the marker would be gone;
    // it is RestoreSpeed that finally replaces it with 2.
    log.platformSpeed = 5;  // a second landing on a slowed lane changes no speed
    TileOf(log).PlatformAction(true);
    EXPECT_TRUE(Triggered(log, "Enter"));
    EXPECT_TRUE(lane.isSlowed);
    EXPECT_FLOAT_EQ(log.platformSpeed, 5);

    lane.RestoreSpeed();
    EXPECT_FALSE(lane.isSlowed);
    EXPECT_FLOAT_EQ(log.platformSpeed, 2);
}

// Two platforms that start nothing: a stone does not slow its lane, and a turtle without a lane
// does not sink. The frog's turtle is set before each landing so that the clearing can be seen.
TEST_F(PlatformTest, StonesAndLanelessPlatformsOnlyClearTheFrogsTurtle) {
    RiverLaneManager& lane = WaterLane(false);
    RiverPlatform& stone = Platform("Stone", &lane);
    RiverPlatform& loose = Platform("Turtle", nullptr);
    frog->turtle = &loose;
    TileOf(stone).PlatformAction(true);
    EXPECT_FALSE(frog->turtle);
    EXPECT_FALSE(lane.isSlowed);
    EXPECT_FALSE(frog->slowed);
    frog->turtle = &stone;
    TileOf(loose).PlatformAction(true);
    EXPECT_FALSE(frog->turtle);
    EXPECT_FALSE(loose.isSinking);
}

// Counted from the landing, shaking starts at 0.5 s, the collider goes off and the damage falls at
// about 2.5 s, the turtle is down by 3.6 s, its In trigger comes at about 5.5 s and the cycle ends
// at about 6.5 s. Most checks sit 0.1 s either side of a change, so altering one wait shifts those
// after it.
TEST_F(PlatformTest, ATurtleSinksUnderTheFrogOnItsTimetableAndRisesWithAFreshItem) {
    RiverLaneManager& lane = WaterLane(false);
    RiverPlatform& turtle = Platform("Turtle", &lane, 1);
    PlatformTile& tile = TileOf(turtle);
    world.Seconds(1.1f);  // the tile filled itself after 1 s
    ASSERT_TRUE(tile.hasItem);
    // A Ref turns false once its object is destroyed, which is how the end of the test sees that
    // the old item is gone.
    engine::Ref<engine::GameObject> firstItem = tile.currentItem;
    // The frog rides as a child of the tile, which makes it the one hurt when the turtle goes
    // under.
    frog->transform().SetParent(&tile.transform(), false);
    const Vector3 start = turtle.transform().position();

    tile.PlatformAction(true);
    EXPECT_EQ(frog->turtle.Get(), &turtle);
    EXPECT_TRUE(turtle.isSinking);
    world.Seconds(0.4f);
    EXPECT_EQ(turtle.transform().position(), start) << "the shake starts after 0.5 s";
    world.Seconds(0.5f);
    EXPECT_NE(turtle.transform().position(), start) << "shaking";
    // This landing comes 0.9 s into the cycle. A restart would move the dive to about 3.4 s, and
    // the checks at 2.6 s would fail.
    tile.PlatformAction(false);  // a landing during the cycle does not restart it
    world.Seconds(1.5f);         // 2.4 s
    EXPECT_TRUE(ColliderOf(tile).enabled());
    EXPECT_TRUE(lives->damage.empty());
    world.Seconds(0.2f);  // 2.6 s
    EXPECT_FALSE(ColliderOf(tile).enabled());
    // Comparing the whole list checks the number of hits as well as the amount. The size check at
    // the end shows that rising adds no second hit.
    EXPECT_EQ(lives->damage, std::vector<int>{6});
    world.Seconds(1.0f);  // 3.6 s
    EXPECT_NEAR(turtle.transform().localPosition().y, -1.5f, 1e-4);
    world.Seconds(1.8f);  // 5.4 s
    EXPECT_FALSE(Triggered(turtle, "In"));
    world.Seconds(0.2f);  // 5.6 s
    EXPECT_TRUE(Triggered(turtle, "In"));
    // The item on offer is changed while the turtle is still down, so the name at the end tells a
    // newly spawned item from the old one.
    objectives->item = engine::Templates::Find("TestItemB");
    world.Seconds(0.8f);  // 6.4 s
    EXPECT_TRUE(turtle.isSinking);
    EXPECT_FALSE(ColliderOf(tile).enabled());
    world.Seconds(0.2f);  // 6.6 s
    EXPECT_FALSE(turtle.isSinking);
    EXPECT_TRUE(ColliderOf(tile).enabled());
    EXPECT_NEAR(turtle.transform().localPosition().y, 0, 1e-4);
    EXPECT_FALSE(firstItem) << "the item it went down with is gone";
    ASSERT_TRUE(tile.hasItem);
    EXPECT_EQ(tile.currentItem->name(), "TestItemB");
    EXPECT_EQ(lives->damage.size(), 1u);
}

// Same cycle, but with the star on, the dive lets the frog go instead of hurting it. The two steps
// sit either side of 2.5 s: the frog's place is taken at 2.45 s, and by 2.55 s it must have no
// parent.
TEST_F(PlatformTest, AStarredFrogOnASinkingTurtleIsDetachedAndTakesNoDamage) {
    RiverLaneManager& lane = WaterLane(false);
    RiverPlatform& turtle = Platform("Turtle", &lane, -2);
    PlatformTile& tile = TileOf(turtle);
    frog->transform().SetParent(&tile.transform(), false);
    frog->transform().SetLocalPosition({0, 0.2f, 0});
    lives->stared = true;
    tile.PlatformAction(true);
    world.Seconds(2.45f);
    const Vector3 where = frog->transform().position();
    world.Seconds(0.1f);
    EXPECT_EQ(frog->transform().parent(), nullptr);
    EXPECT_NEAR(Vector3::Distance(frog->transform().position(), where), 0, 0.15f) << "keeps its place";
    world.Seconds(1);
    // By now the turtle has dropped far more than the tolerance of 0.15, so a frog still tied to
    // it would fail here. The tolerance leaves room for movement between the sample and the
    // release.
    EXPECT_NEAR(Vector3::Distance(frog->transform().position(), where), 0, 0.15f) << "does not sink with it";
    EXPECT_TRUE(lives->damage.empty());
}

// SpawnItem first clears the tile's old item, then asks the objectives for a new one by platform
// type. The new item sits one unit above the tile and its collectible points back to that tile.
TEST_F(PlatformTest, SpawnItemReplacesTheItemLinksItAndFacesWorldForward) {
    RiverLaneManager& lane = WaterLane(false);
    // The half turn gives the facing check its meaning: an item that just took over the lane's
    // rotation would face -z.
    lane.transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    RiverPlatform& stone = Platform("Stone", &lane, 1);
    PlatformTile& tile = TileOf(stone);
    tile.SpawnItem();
    ASSERT_TRUE(tile.hasItem);
    engine::Ref<engine::GameObject> item = tile.currentItem;
    EXPECT_EQ(item->transform().parent(), &tile.transform());
    EXPECT_EQ(item->transform().localPosition(), (Vector3{0, 1, 0}));
    EXPECT_NEAR(item->transform().forward().z, 1, 1e-5) << "faces world +z on a turned lane";
    EXPECT_EQ(item->GetComponent<FakeCollectible>()->tile.Get(), &tile);
    EXPECT_EQ(objectives->asked.back(), RiverPlatform::PlatformType::Static);

    objectives->item = nullptr;  // the odds give nothing
    tile.SpawnItem();
    // A frame passes before the Ref is read, so that the removal of the old item can take effect.
    world.Frame();
    EXPECT_FALSE(item);
    EXPECT_FALSE(tile.hasItem);
    EXPECT_FALSE(tile.currentItem);
}

// Runs once for each lane direction. The log stands at z 100 and meets a gap at 100.3; it ends up
// one unit to the upstream side, at 99.3 when the lane runs to +z and at 101.3 when it runs to -z.
TEST_F(PlatformTest, AGapTriggerJoinsTheStreamOnceAndSnapsBehindTheColliderItMet) {
    float x = 0;
    for (bool direction : {true, false}) {
        x += 5;  // away from the lane's own despawn volume and from the last case
        RiverLaneManager& lane = WaterLane(true, 2.5f);
        lane.direction = direction;
        // Made without a lane and linked afterwards, so the log is a root object and its world
        // position can be set directly.
        RiverPlatform& log = Platform("Log_Small", nullptr, 0);
        log.riverLaneManager = &lane;
        log.transform().SetPosition({x, 0, 100});
        // Another log's back gap trigger, where the log's front trigger will meet it.
        auto makeGap = [x](float z) {
            // The box is 0.6 long in z, so a gap placed at 100.3 reaches from 100.0 to 100.6.
            engine::GameObject* go = engine::GameObject::Create("OtherGap");
            go->SetLayer(PhysicsLayers::GapLayer);
            auto* box = go->AddComponent<engine::BoxCollider>();
            box->SetSize({0.5f, 0.5f, 0.6f});
            box->SetIsTrigger(true);
            go->transform().SetPosition({x, 0, z});
            return go;
        };
        // A tile of another log there is on a layer the gap trigger does not meet.
        engine::Instantiate(engine::Templates::Get("PlatformTile"))->transform().SetPosition({x, 0, 100.2f});
        world.Frames(2);
        EXPECT_TRUE(lane.syncedRiverPlatforms.empty()) << "its own parts and other layers are not met";
        // A log gone from the stream, in a full list: dropped when the join would grow the list.
        RiverPlatform& gone = Platform("Log_Small", nullptr, 0);
        lane.syncedRiverPlatforms.push_back(&gone);
        lane.syncedRiverPlatforms.shrink_to_fit();
        // Destroyed at once, so the list already holds a dead entry when the log joins. A size of
        // 1 afterwards means the dead entry left and the log came in.
        engine::DestroyImmediate(&gone.gameObject());
        makeGap(100.3f);
        world.Frames(2);
        ASSERT_EQ(lane.syncedRiverPlatforms.size(), 1u);
        EXPECT_EQ(lane.syncedRiverPlatforms[0].Get(), &log);
        EXPECT_FLOAT_EQ(log.platformSpeed, 2.5f);
        // After the join the front trigger is off, so a later gap has nothing to meet.
        EXPECT_FALSE(log.gapColliderFront->collider->enabled());
        // Snapped, then drifting at the lane speed for a frame or two.
        EXPECT_NEAR(log.transform().position().z, direction ? 99.3f : 101.3f, 0.1);
        EXPECT_FLOAT_EQ(log.transform().position().x, x);
        // The lane speed is changed to tell a second join apart: joining again would set the log
        // to 9 instead of leaving it at 2.5.
        lane.riverSpeed = 9;
        makeGap(log.transform().position().z);
        world.Frames(2);
        EXPECT_EQ(lane.syncedRiverPlatforms.size(), 1u) << "a log joins once";
        EXPECT_FLOAT_EQ(log.platformSpeed, 2.5f);
    }
}

// The log's item and the shark are destroyed with it, while the frog, which rides two levels below
// the log, has to be released first and keep its world position.
TEST_F(PlatformTest, ALogReachingADespawnVolumeGoesWithItsItemAndRiderButNotTheFrog) {
    RiverLaneManager& lane = WaterLane(true);
    RiverPlatform& log = Platform("Log_Large", &lane, 0);
    // A standing log keeps its place, so it is the new volume that ends it and not a drift into
    // something else.
    log.platformSpeed = 0;
    PlatformTile& tile = TileOf(log);
    tile.SpawnItem();
    engine::Ref<engine::GameObject> item = tile.currentItem;
    engine::Ref<engine::GameObject> shark = engine::Instantiate(engine::Templates::Get("TestShark"), &log.transform());
    engine::Transform& riding = *log.transform().GetChild(2);
    frog->transform().SetParent(&riding, false);
    engine::Ref<RiverPlatform> alive(&log);
    // Some frames without the volume show that the log does not leave by itself.
    world.Frames(3);
    ASSERT_TRUE(alive);

    engine::GameObject* despawn = engine::Instantiate(engine::Templates::Get("DespawnVolume"));
    despawn->transform().SetPosition(log.transform().position() + Vector3{0, 0, 0.5f});
    const Vector3 frogAt = frog->transform().position();
    world.Frames(3);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(item);
    EXPECT_FALSE(shark);
    // Asserted first, because the checks below read the frog's transform.
    ASSERT_TRUE(frog->IsAlive());
    EXPECT_EQ(frog->transform().parent(), nullptr);
    EXPECT_EQ(frog->transform().position(), frogAt);
    lane.ChangeRiverSpeed(1);  // the lane forgets logs that left
}

// A log's drift is a step along its own +z in the world, however its ancestors are turned and
// scaled (the step is taken in the parent's space where they scale evenly), also once they are
// scaled anew.
TEST_F(PlatformTest, ALogDriftsAlongItsOwnForwardWhateverItsAncestorsTurnAndScale) {
    struct Level {
        Vector3 euler, scale;
    };
    struct Case {
        const char* name;
        std::vector<Level> ancestors;  // root first
        Vector3 ownEuler;
    };
    const Case cases[] = {
        {"a root log", {}, {0, 0, 0}},
        {"a lane turned half round", {{{0, 180, 0}, {1, 1, 1}}}, {0, 0, 0}},
        {"scaled and turned lanes", {{{0, 30, 0}, {0.5f, 0.5f, 0.5f}}, {{0, 90, 0}, {2, 2, 2}}}, {0, 0, 0}},
        {"a log turned on a turned lane", {{{0, 180, 0}, {1, 1, 1}}}, {0, 90, 0}},
        {"an uneven scale", {{{0, 90, 0}, {1, 2, 3}}}, {0, 45, 0}},
        {"a mirrored lane", {{{0, 0, 0}, {-1, -1, -1}}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* parent = nullptr;
        // Each ancestor hangs below the one before it, and parent ends as the innermost. The
        // offset keeps positions away from the origin, so a step that mixed up position and
        // direction would show.
        for (const Level& l : c.ancestors) {
            engine::GameObject* a = engine::GameObject::Create("ancestor");
            a->transform().SetParent(parent, false);
            a->transform().SetLocalPosition({3, 1, -2});
            a->transform().SetLocalEulerAngles(l.euler);
            a->transform().SetLocalScale(l.scale);
            parent = &a->transform();
        }
        engine::GameObject* go = engine::GameObject::Create("log");
        go->transform().SetParent(parent, false);
        go->transform().SetLocalPosition({0, 0, 4});
        go->transform().SetLocalEulerAngles(c.ownEuler);
        auto* log = go->AddComponent<RiverPlatform>();
        // Drifting again after the top ancestor is scaled anew, evenly then not: the step follows.
        const Vector3 rescales[] = {{1, 1, 1}, {3, 3, 3}, {1, 4, 1}};
        // The factors multiply up: 1, then 3, then (3, 12, 3) times the first scale. A step kept
        // from an earlier scale would be wrong: under a parent scaled evenly by 3, a world step of
        // 1.5 is 0.5 in the parent's space.
        for (const Vector3& rescale : rescales) {
            // The root log has no ancestor to scale, so it just drifts three times.
            if (parent) parent->root()->SetLocalScale(Vector3::Scale(parent->root()->localScale(), rescale));
            // Worked out in world space before the step, from the log's own forward, so it does
            // not depend on how Drift does its sum.
            const Vector3 expected = go->transform().position() + go->transform().forward() * 1.5f;
            log->Drift(1.5f);
            const Vector3 p = go->transform().position();
            // The tolerance grows with the coordinate, as scaled ancestors push the log far out:
            // at 100 it is about 0.01, near zero 0.0001.
            EXPECT_NEAR(p.x, expected.x, 1e-4f * std::fabs(expected.x) + 1e-4f);
            EXPECT_NEAR(p.y, expected.y, 1e-4f * std::fabs(expected.y) + 1e-4f);
            EXPECT_NEAR(p.z, expected.z, 1e-4f * std::fabs(expected.z) + 1e-4f);
        }
    }
}
