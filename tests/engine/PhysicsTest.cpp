/*
 * Checks ray and box queries against answers worked out by hand or by testing every shape in turn.
 * A fixed playfield serves a table of ray cases, each run in its own world after one frame and,
 * for some, a last change just before the ray. Other tests build scenes for scaled shapes,
 * destruction, sweeps and extreme sizes. Two tests with seeded random numbers move many colliders
 * and compare the queries with the shapes read directly, which is valid only after a query or a
 * frame has brought those shapes up to date. The last test covers layer names and the table of
 * ignored layer pairs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// These are layer indices from 0 to 31, for SetLayer; a query takes a mask with one bit for each
// layer, so an index must be shifted first.
constexpr int Water = 4, Blocker = 13, Tile = 14, Ground = 16, Frog = 20;
// Bits 13, 14 and 16. Water and the frog are left out, so rays with this mask pass through both.
constexpr int HopMask = (1 << Blocker) | (1 << Tile) | (1 << Ground);

// Centre and size are in the object's own space, before its scale and turn. The object owns the
// collider; the pointer is only for further changes.
BoxCollider* AddBox(GameObject* go, Vector3 center, Vector3 size, bool trigger = false) {
    auto* c = go->AddComponent<BoxCollider>();
    c->SetCenter(center);
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return c;
}

// The position is in world space even for a child, because the parent is set first. The tile at x
// 2 under the log at x 2 ends at 2; parenting it afterwards without keeping the pose would put it
// at 4.
GameObject* Make(const std::string& name, int layer, Vector3 pos, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetPosition(pos);
    return go;
}

// A small playfield: two ground lanes (x 0 and 1), a blocker on lane 1, a water lane (x 2) with a
// log carrying a trigger tile, and the frog standing on lane 0 at the rest height.
struct Level {
    // Plain pointers to objects of the current world: Level frees nothing, and each test declares
    // its World before it.
    GameObject *lane0, *lane1, *rock, *water, *log, *tile, *frog;
    Level() {
        lane0 = Make("lane0", Ground, {0, 0, 0});
        // The top face is at -0.25 + 0.25 = 0 and the sides are at x -0.45 and 0.45. A ray from
        // the frog's height of -0.12 therefore starts inside this box, and a collider that holds
        // the origin is not hit.
        AddBox(lane0, {0, -0.25f, 0}, {0.9f, 0.5f, 40});
        lane1 = Make("lane1", Ground, {1, 0, 0});
        AddBox(lane1, {0, -0.25f, 0}, {0.9f, 0.5f, 40});
        rock = Make("rock", Blocker, {1, 0, 2});
        // A full unit wide, so its near side at x 0.5 comes before the lane's at 0.55, and the
        // case for the nearest hit has a clear winner.
        AddBox(rock, {0, 0.25f, 0}, {1, 1.5f, 0.9f});
        water = Make("water", Water, {2, 0, 0});
        // The top is at -0.55 + 0.25 = -0.3, below the ground and 0.18 under the frog's height.
        AddBox(water, {0, -0.55f, 0}, {0.9f, 0.5f, 40});
        log = Make("log", 0, {2, 0, 0});
        tile = Make("tile", Tile, {2, 0, 0}, &log->transform());
        // Spans y -0.5 to 0.1, so a ray down from 0.88 meets it after 0.78. The log has no
        // collider of its own; the tile moves and hides with it.
        AddBox(tile, {0, -0.2f, 0}, {0.9f, 0.6f, 0.9f}, true);
        frog = Make("frog", Frog, {0, -0.12f, 0});
        // Spans y -0.42 to 1.08, so rays that start at 0.88 or -0.12 above lane 0 begin inside it
        // and must not report it.
        AddBox(frog, {0, 0.45f, 0}, {0.5f, 1.5f, 0.5f}, true);
        // Deadly ground 1.9 and 2.1 below the rest height, for the two-unit landing check.
        AddBox(Make("deep1.9", Water, {3, -2.02f - 0.25f, 0}), {}, {0.9f, 0.5f, 0.9f});
        // The top is at -2.22, which is 2.1 below -0.12 and just out of reach for a ray of length
        // 2.
        AddBox(Make("deep2.1", Water, {4, -2.22f - 0.25f, 0}), {}, {0.9f, 0.5f, 0.9f});
    }
};

struct RayCase {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    int mask;
    // Runs after the frame and right before the ray, with no frame between, so the query itself
    // has to notice the change. May be empty.
    std::function<void(Level&)> prepare;
    const char* expect;  // nullptr: no hit
    // In world units from the origin, whatever the length of the direction; not read when no hit
    // is expected.
    float distance;
};

TEST(PhysicsRaycast, PlayfieldCases) {
    // Worked for the first case: the origin lies inside lane0, which is skipped, and the near side
    // of lane1 is at 1 - 0.45 = 0.55, within the length of 1.
    const std::vector<RayCase> cases = {
        {"across onto a ground lane", {0, -0.12f, 0}, {1, 0, 0}, 1, HopMask, nullptr, "lane1", 0.55f},
        {"nearest wins: blocker before the lane", {0, -0.12f, 2}, {1, 0, 0}, 1, HopMask, nullptr, "rock", 0.5f},
        {"sideways inside the lane and the frog hits nothing",
         {0, -0.12f, 0},
         {0, 0, 1},
         1,
         HopMask,
         nullptr,
         nullptr,
         0},
        {"a trigger tile is hit", {1, -0.12f, 0}, {1, 0, 0}, 1, HopMask, nullptr, "tile", 0.55f},
        {"a disabled collider is skipped",
         {1, -0.12f, 0},
         {1, 0, 0},
         1,
         HopMask,
         [](Level& l) { l.tile->GetComponent<BoxCollider>()->SetEnabled(false); },
         nullptr,
         0},
        {"an inactive object is skipped",
         {1, -0.12f, 0},
         {1, 0, 0},
         1,
         HopMask,
         [](Level& l) { l.tile->SetActive(false); },
         nullptr,
         0},
        {"an inactive parent hides the child",
         {1, -0.12f, 0},
         {1, 0, 0},
         1,
         HopMask,
         [](Level& l) { l.log->SetActive(false); },
         nullptr,
         0},
        {"the mask skips the nearer lane", {0, -0.12f, 0}, {1, 0, 0}, 3, 1 << Tile, nullptr, "tile", 1.55f},
        {"the parent moved this frame: old place empty",
         {1, -0.12f, 0},
         {1, 0, 0},
         1,
         HopMask,
         [](Level& l) {
             // The tile follows its parent and now spans z 4.55 to 5.45, so the ray at z 0 finds
             // its old place empty. The water there is not in the mask.
             l.log->transform().SetPosition({2, 0, 5});
         },
         nullptr,
         0},
        {"the parent moved this frame: seen at the new place",
         {1, -0.12f, 5},
         {1, 0, 0},
         1,
         HopMask,
         [](Level& l) {
             // The same move, but the ray goes along z 5 and meets the tile at the usual 1.55 - 1
             // = 0.55.
             l.log->transform().SetPosition({2, 0, 5});
         },
         "tile",
         0.55f},
        {"a layer change is seen at once",
         {1, -0.12f, 0},
         {1, 0, 0},
         1,
         HopMask,
         [](Level& l) { l.tile->SetLayer(0); },
         nullptr,
         0},
        {"log-under ray lands on the tile top", {2, 0.88f, 0}, {0, -1, 0}, 7, HopMask, nullptr, "tile", 0.78f},
        {"damage ray finds the water", {2, -0.12f, 0}, {0, -1, 0}, 2, 1 << Water, nullptr, "water", 0.18f},
        {"damage ray reaches 1.9 below", {3, -0.12f, 0}, {0, -1, 0}, 2, 1 << Water, nullptr, "deep1.9", 1.9f},
        {"damage ray stops short of 2.1 below", {4, -0.12f, 0}, {0, -1, 0}, 2, 1 << Water, nullptr, nullptr, 0},
        {"log-under over ground passes the frog's own collider",
         {0, 0.88f, 0},
         {0, -1, 0},
         7,
         Physics::AllLayers,
         nullptr,
         "lane0",
         0.88f},
        {"damage ray on ground finds nothing", {0, -0.12f, 0}, {0, -1, 0}, 2, 1 << Water, nullptr, nullptr, 0},
        {"sight ray stops at the blocker",
         {1, 0, -3},
         {0, 0, 1},
         100,
         (1 << Frog) | (1 << Blocker),
         [](Level& l) {
             // Behind the rock: its near side at z 1.55 is 4.55 from the origin, while the frog's
             // at 3.75 would be 6.75.
             l.frog->transform().SetPosition({1, -0.12f, 4});
         },
         "rock",
         4.55f},
        {"sight ray sees the frog's trigger",
         {1, 0, -3},
         {0, 0, 1},
         100,
         (1 << Frog) | (1 << Blocker),
         [](Level& l) {
             // In front of the rock: the frog's near side is at z -0.25, so 2.75 from the origin.
             l.frog->transform().SetPosition({1, -0.12f, 0});
         },
         "frog",
         2.75f},
        {"a hit exactly at the length counts", {1, -0.12f, 0}, {1, 0, 0}, 0.55f, HopMask, nullptr, "tile", 0.55f},
        {"a hit past the length does not", {1, -0.12f, 0}, {1, 0, 0}, 0.54f, HopMask, nullptr, nullptr, 0},
        {"a zero direction hits nothing", {1, -0.12f, 0}, {0, 0, 0}, 10, HopMask, nullptr, nullptr, 0},
        {"a negative length hits nothing", {1, -0.12f, 0}, {1, 0, 0}, -1, HopMask, nullptr, nullptr, 0},
        {"an unnormalised direction still measures in units",
         {1, -0.12f, 0},
         {5, 0, 0},
         1,
         HopMask,
         nullptr,
         "tile",
         0.55f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so what one case disables or moves cannot reach the next.
        engine::testing::World world;
        Level level;
        // Lets the world take in the colliders where they were built, so that a change made next
        // has to replace a known state.
        world.Frame();
        if (c.prepare) c.prepare(level);
        RaycastHit hit;
        bool got = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        if (!c.expect) {
            EXPECT_FALSE(got) << "hit " << (hit.collider ? hit.gameObject()->name() : "");
            continue;
        }
        // Ends the whole test on a miss, not just this case, because the lines below read the
        // object that was hit.
        ASSERT_TRUE(got);
        EXPECT_EQ(hit.gameObject()->name(), c.expect);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The direction is normalised here because distances are in units: with {5, 0, 0} the hit
        // is still at x 1 + 0.55.
        EXPECT_NEAR((hit.point - (c.origin + c.direction.Normalized() * c.distance)).Magnitude(), 0, 1e-4f);
    }
}

TEST(PhysicsRaycast, HitReportsColliderTransformAndFaceNormal) {
    engine::testing::World world;
    Level level;
    RaycastHit hit;
    // No frame has run since the level was built, so new colliders must be visible to a query at
    // once.
    ASSERT_TRUE(Physics::Raycast(Ray({1, -0.12f, 0}, {1, 0, 0}), hit, 1, HopMask));
    EXPECT_EQ(hit.collider, level.tile->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.transform(), &level.tile->transform());
    // The normal points back towards the ray: going along +x, it meets the side that faces -x.
    EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
    ASSERT_TRUE(Physics::Raycast({2, 3, 0}, {0, -1, 0}, hit, 7, HopMask));
    EXPECT_EQ(hit.normal, Vector3(0, 1, 0));
}

TEST(PhysicsRaycast, ScaleTurnsAndSpheresShapeTheCollider) {
    engine::testing::World world;
    // A 2 x 1 x 1 box under a parent turned a quarter about y and scaled 2: it spans 4 along z.
    GameObject* parent = Make("parent", 0, {10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = Make("child", 0, {10, 0, 0}, &parent->transform());
    AddBox(child, {0, 0, 0}, {2, 1, 1});
    RaycastHit hit;
    // The box's 2 along x becomes 4 along z, so its face is at z -2, 8 from the origin. Its depth
    // of 1 becomes 2 along x, so the next ray meets x 9 after 4.
    ASSERT_TRUE(Physics::Raycast({10, 0, -10}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4, 1e-4f);

    GameObject* ball = Make("ball", 0, {0, 0, 20});
    // An uneven scale leaves the sphere round. The ray runs along z, where the scale is 1, yet the
    // radius is 0.5 * 3 = 1.5 and the front lies at z 18.5.
    ball->transform().SetLocalScale({1, 3, 1});
    auto* s = ball->AddComponent<SphereCollider>();
    s->SetRadius(0.5f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), ball);
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);  // radius 0.5 times the largest scale
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
}

TEST(PhysicsRaycast, DestroyedCollidersLeaveQueriesAtTheRightTime) {
    engine::testing::World world;
    Level level;
    Destroy(level.rock);
    // Deferred destruction: the object exists until the end of the frame.
    EXPECT_TRUE(Physics::Raycast({1, 0, -3}, {0, 0, 1}, 100, 1 << Blocker));
    world.Frame();
    EXPECT_FALSE(Physics::Raycast({1, 0, -3}, {0, 0, 1}, 100, 1 << Blocker));
    // Takes the tile along as a child of the log, and at once: the next ray finds nothing without
    // a frame.
    DestroyImmediate(level.log);
    EXPECT_FALSE(Physics::Raycast({1, -0.12f, 0}, {1, 0, 0}, 1, 1 << Tile));
    world.Frame();
    // Asked again once the frame has passed and the memory of the dead objects may be gone: the
    // query must not have kept the tile.
    EXPECT_FALSE(Physics::Raycast({1, -0.12f, 0}, {1, 0, 0}, 1, 1 << Tile));
}

TEST(PhysicsRaycast, RaycastAllIsOrderedAndSkipsTheStartingCollider) {
    engine::testing::World world;
    Level level;
    // The origin is inside both lane0 and the frog, so neither is listed. The water's top at -0.3
    // is below the ray, and the rock lies off to the side.
    auto hits = Physics::RaycastAll({0, -0.12f, 0}, {1, 0, 0}, 10);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"lane1", "tile"}));
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
}

TEST(PhysicsRaycast, BoxCastAllSweepsNearestFirstAndSkipsStartOverlaps) {
    engine::testing::World world;
    for (int i = 0; i < 3; ++i) {
        // Centres at z 5, 8 and 11, each shifted a further 0.3 along x, so the last one is 0.6 off
        // the path.
        GameObject* piece = Make("piece" + std::to_string(i), 9, {0.3f * i, 0, 5.0f + 3 * i});
        AddBox(piece, {}, {1, 1, 1});
    }
    // Made after the pieces but nearest along the sweep, so the result has to be sorted by
    // distance and not by creation. At 0.9 to the side it is still touched, as the half widths add
    // up to 1.
    GameObject* wide = Make("off-axis", 9, {0.9f, 0, 2});
    AddBox(wide, {}, {1, 1, 1});
    GameObject* start = Make("start", 9, {0, 0, 0});
    AddBox(start, {}, {1, 1, 1});
    GameObject* other = Make("other layer", 8, {0, 0, 4});
    AddBox(other, {}, {1, 1, 1});
    auto hits = Physics::BoxCastAll({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, Quaternion::Identity(), 1000, 1 << 9);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"off-axis", "piece0", "piece1", "piece2"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0].distance, 1.0f, 1e-4f);
    // The centres are 5 apart and each box takes up half a unit: 5 - 0.5 - 0.5 = 4.
    EXPECT_NEAR(hits[1].distance, 4.0f, 1e-4f);
    // A narrower box misses the one off to the side; an unlimited sweep reaches as far.
    auto narrow =
        Physics::BoxCastAll({0, 0, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}, Quaternion::Identity(), Mathf::Infinity, 1 << 9);
    // Half widths now add up to 0.7: less than the 0.9 of the box to the side, more than the 0.6
    // of the last piece.
    EXPECT_EQ(narrow.size(), 3u);
}

TEST(PhysicsRaycast, HugeCollidersAndEmptyWorlds) {
    engine::testing::World world;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    GameObject* floor = Make("floor", 0, {0, -1, 0});
    AddBox(floor, {}, {100000, 1, 100000});
    // Neighbouring floats are 32 apart at this size, so the half unit to either side is lost in
    // rounding. The ray below uses the very same x and must still hit.
    GameObject* far = Make("far", 0, {5e8f, 0, 0});
    AddBox(far, {}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3000, 5, -7000}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), floor);
    ASSERT_TRUE(Physics::Raycast({5e8f, 0, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), far);
    // The floor lies below, but an origin that is not a number must give no hit.
    EXPECT_FALSE(Physics::Raycast({std::nanf(""), 0, 0}, {0, -1, 0}));
}

// The grid must give exactly what testing every collider gives, while things move.
TEST(PhysicsRaycast, GridMatchesBruteForceWhileCollidersMove) {
    engine::testing::World world;
    // A fixed seed, so a failing round and query come up again when the same build is run.
    std::mt19937 rng(7);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    std::vector<Collider*> all;
    std::vector<GameObject*> roots;
    auto add = [&](int i) {
        GameObject* go = Make("c" + std::to_string(i), i % 4, {uni(-5, 60), uni(-2, 2), uni(-30, 30)});
        // Every fifth object hangs under an earlier one with its world pose kept, so moving one
        // object may carry others along. Despite the name, roots therefore holds children too.
        if (i % 5 == 0 && !roots.empty()) go->transform().SetParent(&roots[rng() % roots.size()]->transform(), true);
        if (i % 3 == 0) {
            auto* s = go->AddComponent<SphereCollider>();
            s->SetRadius(uni(0.1f, 1.5f));
            all.push_back(s);
        } else {
            all.push_back(AddBox(go, {uni(-0.5f, 0.5f), 0, 0}, {uni(0.1f, 3), uni(0.1f, 3), uni(0.1f, 9)}, i % 2 == 0));
        }
        roots.push_back(go);
    };
    for (int i = 0; i < 250; ++i) add(i);
    int checked = 0;
    for (int round = 0; round < 20; ++round) {
        for (int k = 0; k < 25; ++k) {
            // Moved in world space and not reported to the physics in any way; the queries have to
            // find out by themselves.
            Transform& t = roots[rng() % roots.size()]->transform();
            t.SetPosition(t.position() + Vector3(uni(-3, 3), 0, uni(-3, 3)));
        }
        // Colliders switched off, moved and on again, their slots taken by others meanwhile, and new
        // ones past the slots the grid has seen: none may keep the place another had.
        for (int k = 0; k < 6; ++k) {
            Collider* c = all[rng() % all.size()];
            // Flips the state, so a collider may be moved while it is off and come back rounds
            // later at another place.
            c->SetEnabled(!c->enabled());
            c->transform().SetPosition(c->transform().position() + Vector3(uni(-6, 6), 0, uni(-6, 6)));
        }
        // The count so far serves as the next index, which keeps names unique and continues the
        // pattern of layers, shapes and parents.
        for (int k = 0; k < 10; ++k) add(static_cast<int>(all.size()));
        for (int q = 0; q < 40; ++q) {
            Vector3 o{uni(-10, 65), uni(-2, 2), uni(-35, 35)};
            Vector3 d = Vector3(uni(-1, 1), uni(-0.3f, 0.3f), uni(-1, 1)).Normalized();
            if (q % 7 == 0) d = {0, -1, 0};
            float len = q % 4 == 0 ? Mathf::Infinity : uni(0, 40);
            // Objects use layers 0 to 3; this mask lets through 0 and 2.
            int mask = q % 3 == 0 ? Physics::AllLayers : 0b0101;
            RaycastHit hit;
            bool got = Physics::Raycast(o, d, hit, len, mask);  // also brings the shapes up to date
            Collider* expect = nullptr;
            float best = Mathf::Infinity;
            int count = 0;
            for (Collider* c : all) {
                // The same rules as the query: switched off, masked out or holding the origin
                // means no hit. The shapes are current only because the query above ran first.
                if (!c->enabled() || !LayerMask(mask).Contains(c->gameObject().layer()) || c->worldShape().Contains(o))
                    continue;
                float t;
                Vector3 n;
                // The length is compared only after a hit has filled in t.
                if (!c->worldShape().Raycast(o, d, t, n) || t > len) continue;
                ++count;
                if (t < best) {
                    best = t;
                    expect = c;
                }
            }
            ASSERT_EQ(got, expect != nullptr) << "round " << round << " query " << q;
            if (got) {
                EXPECT_NEAR(hit.distance, best, 1e-4f);
                EXPECT_EQ(hit.collider, expect) << "round " << round << " query " << q;
                ++checked;
            }
            // The count is taken over every collider in reach, so the full list is checked as well
            // as the nearest hit.
            EXPECT_EQ(static_cast<int>(Physics::RaycastAll(o, d, len, mask).size()), count);
        }
        // Only now does a frame run: the queries of this round saw its changes without one.
        world.Frame();
    }
    // Out of 20 * 40 = 800 queries, enough must hit something; otherwise agreeing on misses alone
    // would pass.
    EXPECT_GT(checked, 100);
}

// Colliders sliding steadily along their lanes, or jumping now and then, are found by a ray straight
// down at any corner of their box on every step: a ray down looks in one grid cell only, so each
// cell a box covers must list it, however long the grid has kept its reach.
TEST(PhysicsRaycast, SlidingCollidersAreHitAtEveryCornerOnEveryStep) {
    engine::testing::World world;
    std::mt19937 rng(11);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    std::vector<BoxCollider*> boxes;
    std::vector<Vector3> speeds;
    for (int i = 0; i < 60; ++i) {
        // Twelve lanes at x 0 to 11 with five boxes in each; boxes of one lane may pass over each
        // other, since they differ in height.
        GameObject* go = Make("s" + std::to_string(i), 0, {static_cast<float>(i % 12), uni(-1, 1), uni(-20, 20)});
        boxes.push_back(AddBox(go, {}, {uni(0.2f, 0.9f), 0.5f, uni(0.2f, 4)}, i % 2 == 0));
        // Every fifth box also drifts slowly sideways, so it can cross a cell border along x as
        // well as along z.
        speeds.push_back({i % 5 == 0 ? uni(-0.05f, 0.05f) : 0.0f, 0, uni(-0.3f, 0.3f)});
    }
    int hits = 0;
    for (int step = 0; step < 300; ++step) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            Transform& t = boxes[i]->transform();
            Vector3 at = t.position() + speeds[i];
            if (step % 50 == 49 && i % 7 == 0) at.z = uni(-20, 20);  // a jump
            // Past 25 the box goes to the opposite end: 25.1 becomes -25.1. It overshot by at most
            // one step, so the next step brings it back inside.
            if (std::fabs(at.z) > 25) at.z = -at.z;
            t.SetPosition(at);
        }
        world.Frame(0.02f);  // the shapes read below are current after a frame
        for (BoxCollider* b : boxes) {
            const ColliderShape s = b->worldShape();
            // Only x and z of a corner matter, as the ray comes from y 50. The point is moved
            // 0.001 inwards, up from a minimum and down from a maximum, so that rounding at the
            // edge cannot cause a miss.
            for (const Vector3 corner : {Vector3{s.min.x, 0, s.min.z}, Vector3{s.min.x, 0, s.max.z},
                                         Vector3{s.max.x, 0, s.min.z}, Vector3{s.max.x, 0, s.max.z}}) {
                // Just inside the corner, from high above.
                const Vector3 o{corner.x + (corner.x == s.min.x ? 1e-3f : -1e-3f), 50,
                                corner.z + (corner.z == s.min.z ? 1e-3f : -1e-3f)};
                RaycastHit hit;
                ASSERT_TRUE(Physics::Raycast(o, {0, -1, 0}, hit)) << b->gameObject().name() << " step " << step;
                // This box, or one above it.
                EXPECT_GE(hit.point.y, s.max.y - 1e-4f) << b->gameObject().name() << " step " << step;
                // Another box may lie on top, so a hit on this very box is only counted here, not
                // required.
                hits += hit.collider == b ? 1 : 0;
            }
        }
    }
    // 60 boxes, 4 corners and 300 steps make 72000 rays; more than half must meet their own box,
    // so that hits on covering boxes cannot carry the test.
    EXPECT_GT(hits, 60 * 4 * 300 / 2);
}

TEST(PhysicsLayers, MatrixAndNames) {
    engine::testing::World world;
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(20, 12));
    Physics::IgnoreLayerCollision(20, 12);
    // Set as (20, 12) and read as (12, 20): the order of the two layers does not matter, neither
    // here nor when the pair is cleared.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 20));
    Physics::IgnoreLayerCollision(12, 20, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(20, 12));
    {
        LogCapture log;
        // One past the last layer, then one below the first: each call logs an error.
        Physics::IgnoreLayerCollision(32, 0);
        Physics::IgnoreLayerCollision(-1, 0);
        EXPECT_EQ(log.CountType(LogType::Error), 2);
    }

    LayerMask::SetLayerName(20, "Frog");
    LayerMask::SetLayerName(14, "PlatformTile");
    EXPECT_EQ(LayerMask::NameToLayer("Frog"), 20);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // The unknown name adds no bit, although looking it up alone gives -1, which could not be used
    // as a shift.
    EXPECT_EQ(LayerMask::GetMask("Frog", "PlatformTile", "Nope"), (1 << 20) | (1 << 14));
    EXPECT_EQ(LayerMask::LayerToName(14), "PlatformTile");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    LayerMask all = Physics::AllLayers;
    // Layer 31 is the top bit of the int; 32 has no bit and must give false, not wrap round to
    // layer 0.
    EXPECT_TRUE(all.Contains(31));
    EXPECT_FALSE(all.Contains(32));
    LayerMask::SetLayerName(20, "");
    LayerMask::SetLayerName(14, "");
}

}  // namespace
