// Trigger contacts held against the transforms' own boxes (TriggerOracle.h), step by step: the
// crossings and platform cases that once went late, missed or false, and random scenes of
// everything that can move, switch or change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"
#include "tests/engine/TriggerOracle.h"

using namespace engine;
using namespace trigger_oracle;

namespace {

// A few colliders whose contacts are told to one ledger and compared after every step.
struct Fixture {
    engine::testing::World world;
    Ledger ledger;
    std::vector<Collider*> colliders;
    Mismatches mismatches;
    int step = 0;

    template <class C = BoxCollider>
    C* Add(const std::string& name, Vector3 at, Transform* parent = nullptr, int layer = 0, bool trigger = true) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        if (parent) go->transform().SetParent(parent, false);
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<C>();
        c->SetIsTrigger(trigger);
        go->AddComponent<Ear>()->ledger = &ledger;
        colliders.push_back(c);
        return c;
    }
    BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size, Transform* parent = nullptr) {
        BoxCollider* b = Add(name, at, parent);
        b->SetSize(size);
        return b;
    }
    Transform* Root(const std::string& name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        return &go->transform();
    }
    void Step() {
        world.Frames(1, 0.02f);
        Compare(ledger, colliders, mismatches, "step " + std::to_string(step++));
    }
    ::testing::AssertionResult Ok() const { return Clean(ledger, mismatches); }
};

// A box walking across a lane, straight or on a slant, meets a tile sliding along it: the enter
// comes on the step their boxes first overlap and the exit on the step they part.
TEST(TriggerOracle, WalkersCrossingASlidingTileAreHeardOnTheStep) {
    std::mt19937 rng(23);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    for (int crossing = 0; crossing < 240; ++crossing) {
        Fixture f;
        Transform* log = f.Root("log", {0, 0, uni(-6, 0)});
        f.Box("tile", log->position(), {0.9f, 0.6f, 0.9f}, log);
        f.Box("tile2", log->position() + Vector3(0, 0, 1), {0.9f, 0.6f, 0.9f}, log);
        const float lane = uni(0.5f, 6) * (crossing % 4 == 3 ? -1.0f : 1.0f) * 0.02f;
        const bool slant = crossing % 2 == 0;
        BoxCollider* walker = f.Box("walker", {-4, 0, uni(-3, 3)}, {0.5f, 0.5f, 0.5f});
        const Vector3 walk{uni(1, 8) * 0.02f, 0, slant ? uni(-4, 4) * 0.02f : 0.0f};
        for (int s = 0; s < 160; ++s) {
            log->Translate({0, 0, lane});
            walker->transform().Translate(walk);
            f.Step();
        }
        ASSERT_TRUE(f.Ok()) << "crossing " << crossing;
    }
}

// A frog-sized trigger hops into a log's lane from the next lane, or respawns there from afar,
// just ahead of the item the log carries, and waits a few steps or longer before hopping on: the
// item reaching it is heard on that step.
TEST(TriggerOracle, AHopIntoALogsLaneAheadOfItsItemIsHeard) {
    struct Case {
        float speed;  // the log's, units a second
        float ahead;  // from the item's front face to the frog's back face
        int stay;     // steps in the lane
        bool respawn;
    };
    std::vector<Case> cases;
    for (float speed : {2.0f, 5.0f})
        for (float ahead : {0.03f, 0.25f, 0.9f, 1.2f, 1.6f, 2.2f})
            for (int stay : {4, 12, 40})
                for (bool respawn : {false, true}) cases.push_back({speed, ahead, stay, respawn});
    for (const Case& c : cases) {
        Fixture f;
        Transform* log = f.Root("log", {2, 0, -6});
        for (int t = 0; t < 3; ++t) f.Box("tile" + std::to_string(t), {2, 0, -6.0f + t}, {0.9f, 0.6f, 0.9f}, log);
        f.Box("item", {2, 0.3f, -4}, {0.5f, 0.5f, 0.5f}, log);
        BoxCollider* frog = f.Box("frog", {c.respawn ? -20.0f : 1.0f, 0.3f, 0}, {0.6f, 0.6f, 0.6f});
        const int hopAt = 20;
        const float step = c.speed * 0.02f;
        // Where the item's front face is after the hop's step.
        const float front = -4 + 0.25f + step * (hopAt + 1);
        const float waitZ = front + c.ahead + 0.3f;
        for (int s = 0; s < 120; ++s) {
            log->Translate({0, 0, step});
            if (s == hopAt - 6 && !c.respawn) frog->transform().SetPosition({1, 0.3f, waitZ});
            if (s == hopAt) frog->transform().SetPosition({2, 0.3f, waitZ});
            if (s == hopAt + c.stay) frog->transform().Translate({1, 0, 0});
            f.Step();
        }
        ASSERT_TRUE(f.Ok()) << "speed " << c.speed << " ahead " << c.ahead << " stay " << c.stay
                            << (c.respawn ? " respawned" : " hopped");
    }
}

// Turning or scaling a platform changes its riders' boxes against each other, not only against
// the world: riders brought into each other are heard.
TEST(TriggerOracle, RidersTurnedOrScaledIntoEachOtherAreHeard) {
    struct Case {
        const char* name;
        std::function<void(Transform&)> change;
    };
    const std::vector<Case> cases = {
        {"turned 45 degrees",
         [](Transform& t) {
             t.SetLocalEulerAngles({0, 45, 0});
         }},
        {"turned 30 degrees",
         [](Transform& t) {
             t.SetLocalEulerAngles({0, 30, 0});
         }},
        {"scaled along x",
         [](Transform& t) {
             t.SetLocalScale({3, 1, 1});
         }},
    };
    for (const Case& c : cases) {
        Fixture f;
        Transform* raft = f.Root("raft", {0, 0, 0});
        // Two long thin tiles side by side, and a ball with a small box beside it.
        f.Box("plankA", {0, 0, 0}, {3, 0.5f, 0.2f}, raft);
        f.Box("plankB", {0, 0, 0.5f}, {3, 0.5f, 0.2f}, raft);
        auto* ball = f.Add<SphereCollider>("ball", {0, 0, 3}, raft);
        ball->SetRadius(0.4f);
        f.Box("pip", {0, 0, 3.9f}, {0.4f, 0.4f, 0.4f}, raft);
        for (int s = 0; s < 10; ++s) {
            raft->Translate({0, 0, 0.05f});
            if (s == 5) c.change(*raft);
            f.Step();
        }
        EXPECT_TRUE(f.Ok()) << c.name;
    }
}

// A platform first seen a million units out keeps no rounding of that size once it is back: a
// 0.3-wide rider is 0.3 wide at the origin, so probes just inside its faces touch it.
TEST(TriggerOracle, RidersOfAPlatformBackFromFarAwayHaveTheirTrueSize) {
    Fixture f;
    Transform* raft = f.Root("raft", {1e6f, 0, 0});
    f.Box("rider", {1e6f, 0, 0}, {0.3f, 0.3f, 0.3f}, raft);
    for (int s = 0; s < 5; ++s) {
        raft->Translate({0, 0, 0.1f});
        f.Step();
    }
    f.Box("probeRight", {0.14f, 0, 0}, {0.02f, 0.1f, 0.1f});
    f.Box("probeLeft", {-0.14f, 0, 0}, {0.02f, 0.1f, 0.1f});
    raft->SetPosition({0, 0, 0});
    for (int s = 0; s < 5; ++s) f.Step();
    EXPECT_TRUE(f.Ok());
}

// A platform moved to a position that is not a number carries riders that meet nothing, however
// far away the other side is.
TEST(TriggerOracle, RidersOfAPlatformAtNaNMeetNothing) {
    Fixture f;
    LogCapture log;
    Transform* raft = f.Root("raft", {0, 0, 0});
    f.Box("rider", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, raft);
    auto* ball = f.Add<SphereCollider>("ball", {50, 0, 0});
    ball->SetRadius(1);
    for (int s = 0; s < 5; ++s) {
        raft->Translate({0, 0, 0.1f});
        f.Step();
    }
    raft->SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    for (int s = 0; s < 5; ++s) {
        ball->transform().Translate({0, 0, s % 2 ? 0.01f : -0.01f});
        f.Step();
    }
    EXPECT_TRUE(f.Ok());
    EXPECT_TRUE(f.ledger.open[ball].empty());
}

}  // namespace

namespace {

// A log drifting along its lane at a steady speed, as the level's platforms do.
struct Drift : Component {
    void Update() override { transform().Translate({0, 0, 2 * Time::DeltaTime()}); }
};

void BuildRaftScene() {
    GameObject* raft = GameObject::Create("raft");
    raft->AddComponent<Drift>();
    for (int t = 0; t < 3; ++t) {
        GameObject* tile = GameObject::Create("tile");
        tile->transform().SetParent(&raft->transform(), false);
        tile->transform().SetLocalPosition({0, 0, static_cast<float>(t)});
        tile->AddComponent<BoxCollider>()->SetIsTrigger(true);
    }
    GameObject* item = GameObject::Create("item");
    item->transform().SetParent(raft->transform().GetChild(1), false);
    item->AddComponent<SphereCollider>()->SetIsTrigger(true);
    GameObject* still = GameObject::Create("still");
    still->transform().SetPosition({0, 0, 2.5f});
    still->AddComponent<BoxCollider>()->SetIsTrigger(true);
}

}  // namespace

// Every load of a scene of sliding platforms leaves the physics world as the one before left it:
// its records, and the heap its buffers and its colliders' records hold.
TEST(TriggerOracle, TenThousandSceneLoadsLeaveTheWorldAsOneLoadLeftIt) {
    engine::testing::World world;
    SceneManager::RegisterScene("Raft", 0, BuildRaftScene);
    PhysicsWorld& physics = world.runtime().Service<PhysicsWorld>();
    auto load = [&] {
        SceneManager::LoadScene("Raft");
        world.Frames(3, 0.02f);
        // A query fills the grid too, so its cells are among what each load must leave as it found.
        Physics::Raycast({0, 0, -5}, {0, 0, 1}, 20);
    };
    load();
    const std::size_t records = physics.RecordCount();
    EXPECT_GT(records, 0u);
    // A few loads for the buffers to reach the size the scene needs.
    for (int i = 0; i < 9; ++i) load();
    const std::size_t heap = physics.HeapBytes();
    for (int i = 0; i < 9990; ++i) {
        load();
        ASSERT_EQ(physics.RecordCount(), records) << "load " << i + 11;
        ASSERT_LE(physics.HeapBytes(), heap) << "load " << i + 11;
    }
}

// The grid's cells take their room from a store that grows only past its peak, and then with room
// to spare: colliders spreading over a third more cells, one query a step, grow it once, not per
// cell.
TEST(TriggerOracle, CellsTakenIntoUseOneByOneGrowTheGridOnce) {
    engine::testing::World world;
    PhysicsWorld& physics = world.runtime().Service<PhysicsWorld>();
    std::vector<Transform*> boxes;
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 12; ++j) {
            GameObject* go = GameObject::Create("box");
            // Each alone in one cell, with its reach.
            go->transform().SetPosition({4.0f * static_cast<float>(i) + 1, 0, 4.0f * static_cast<float>(j) + 1});
            go->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
            boxes.push_back(&go->transform());
        }
    world.Frames(1, 0.02f);
    Physics::Raycast({-1, 0, 1}, {1, 0, 0}, 100);
    std::size_t heap = physics.HeapBytes();
    int growths = 0;
    for (std::size_t k = 0; k < boxes.size() / 6; ++k) {
        // Onto a cell boundary: its reach now covers a second cell.
        Vector3 p = boxes[k * 2]->position();
        boxes[k * 2]->SetPosition({p.x + 1, p.y, p.z});
        world.Frames(1, 0.02f);
        Physics::Raycast({-1, 0, 1}, {1, 0, 0}, 100);
        if (physics.HeapBytes() != heap) ++growths;
        heap = physics.HeapBytes();
    }
    EXPECT_LE(growths, 1);
}

// Bad poses and sizes: a collider that is not a number anywhere is reported once and meets
// nothing; one scaled to nothing, or thrown a million units in a step, is handled like any other,
// and the grid stays the size of the level.
TEST(TriggerOracle, BadPosesAndSizesAreReportedOnceAndNeverBreakTheStep) {
    Fixture f;
    LogCapture log;
    BoxCollider* frog = f.Box("frog", {0, 0, 0}, {0.6f, 0.6f, 0.6f});
    BoxCollider* coin = f.Box("coin", {0, 0, 0.3f}, {0.5f, 0.5f, 0.5f});
    auto* ball = f.Add<SphereCollider>("ball", {0.2f, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    f.Step();
    frog->transform().SetPosition({nan, 0, 0});
    f.Step();
    frog->transform().SetPosition({1, inf, 0});
    f.Step();
    frog->transform().SetPosition({0, 0, 0});
    f.Step();
    coin->SetSize({inf, 1, 1});
    f.Step();
    coin->SetSize({1, 1, 1});
    ball->SetRadius(nan);
    f.Step();
    ball->SetRadius(0.5f);
    ball->transform().SetLocalScale({0, 0, 0});
    f.Step();
    coin->transform().SetLocalScale({0, 1, 1});
    f.Step();
    // A million units in one step, and back.
    frog->transform().SetPosition({1e6f, 0, -1e6f});
    f.Step();
    frog->transform().SetPosition({0, 0, 0.1f});
    f.Step();
    EXPECT_TRUE(f.Ok());
    EXPECT_EQ(log.Count("'frog'"), 1) << "one report for the frog";
    EXPECT_EQ(log.Count("'coin'"), 1);
    EXPECT_EQ(log.Count("'ball'"), 1);
    const BroadPhase& grid = f.world.runtime().Service<PhysicsWorld>().Grid();
    EXPECT_LE((grid.MaxX() - grid.MinX()) * (grid.MaxZ() - grid.MinZ()),
              BroadPhase::MaxCells * BroadPhase::CellSize * BroadPhase::CellSize);
}

// A box sliding down its lane (a root moved along z alone, placed by the shortest path) to a z
// that is not a number or is infinite meets nothing and is reported once; back, it meets again.
TEST(TriggerOracle, ABoxSlidToAZThatIsNotFiniteMeetsNothing) {
    Fixture f;
    LogCapture log;
    BoxCollider* plank = f.Box("plank", {0, 0, -2}, {0.6f, 0.6f, 0.6f});
    f.Box("coin", {0, 0, 0.3f}, {0.5f, 0.5f, 0.5f});
    f.Step();
    for (float z : {-1.5f, -1.0f, -0.5f, 0.0f}) {
        plank->transform().SetLocalPosition({0, 0, z});
        f.Step();
    }
    EXPECT_TRUE(f.Ok());
    for (float z : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        plank->transform().SetLocalPosition({0, 0, z});
        f.Step();
        EXPECT_FALSE(plank->worldShape().valid) << z;
        plank->transform().SetLocalPosition({0, 0, 0.1f});
        f.Step();
        EXPECT_TRUE(plank->worldShape().valid);
    }
    EXPECT_TRUE(f.Ok());
    EXPECT_EQ(log.Count("'plank'"), 1);
}

namespace {

// Runs a scene's script at the start of every fixed step, before the physics step: the contacts
// of the step before are compared with the transforms first, then things move.
struct Director : Component {
    static constexpr int ExecutionOrder = -1000;
    std::function<void()> onStep;
    void FixedUpdate() override { onStep(); }
};

// A random level in little: lanes of platforms sliding at their own speeds with tiles and items,
// walkers crossing straight or on a slant, a hopper, still volumes; and now and then anything
// appears, goes, changes hands, teleports, turns, scales, resizes, changes layer or trigger flag,
// is thrown far out or to a bad pose and back, or the frame is a long one of several steps.
struct RandomScene {
    std::mt19937 rng;
    Ledger ledger;
    std::vector<Collider*> colliders;
    std::vector<Transform*> platforms;
    std::vector<float> speeds;
    std::vector<Transform*> movable;  // everything a change may pick
    struct Walker {
        Transform* t;
        Vector3 velocity;
    };
    std::vector<Walker> walkers;
    Mismatches mismatches;
    long colliderSteps = 0;
    int steps = 0;

    explicit RandomScene(unsigned seed) : rng(seed) {}
    float Uni(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    template <class T>
    T& Pick(std::vector<T>& v) {
        return v[rng() % v.size()];
    }

    Collider* Add(const std::string& name, Vector3 at, Transform* parent, bool sphere) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(static_cast<int>(rng() % 4));
        if (parent) go->transform().SetParent(parent, false);
        go->transform().SetPosition(at);
        Collider* c;
        if (sphere) {
            auto* s = go->AddComponent<SphereCollider>();
            s->SetRadius(Uni(0.2f, 0.6f));
            c = s;
        } else {
            auto* b = go->AddComponent<BoxCollider>();
            b->SetSize({Uni(0.3f, 1.2f), Uni(0.3f, 1), Uni(0.3f, 1.2f)});
            c = b;
        }
        c->SetIsTrigger(!Chance(0.2));
        go->AddComponent<Ear>()->ledger = &ledger;
        colliders.push_back(c);
        movable.push_back(&go->transform());
        return c;
    }

    void Build() {
        const int lanes = 5 + static_cast<int>(rng() % 4);
        for (int l = 0; l < lanes; ++l) {
            const float speed = (l % 2 ? -1.0f : 1.0f) * Uni(0.3f, 7);
            for (int p = 0; p < 2; ++p) {
                GameObject* plat = GameObject::Create("plat" + std::to_string(l) + "_" + std::to_string(p));
                plat->transform().SetPosition({static_cast<float>(l), 0, Uni(-9, 9)});
                platforms.push_back(&plat->transform());
                speeds.push_back(speed * (Chance(0.2) ? Uni(0.2f, 1.5f) : 1.0f));
                movable.push_back(&plat->transform());
                if (Chance(0.3)) {
                    auto* b = plat->AddComponent<BoxCollider>();
                    b->SetSize({0.9f, 0.2f, 2.5f});
                    b->SetIsTrigger(true);
                    plat->AddComponent<Ear>()->ledger = &ledger;
                    colliders.push_back(b);
                }
                const int tiles = 1 + static_cast<int>(rng() % 3);
                for (int t = 0; t < tiles; ++t) {
                    Collider* tile = Add("tile" + std::to_string(colliders.size()),
                                         plat->transform().position() + Vector3(0, 0, static_cast<float>(t)),
                                         &plat->transform(), false);
                    if (Chance(0.5))
                        Add("item" + std::to_string(colliders.size()),
                            tile->transform().position() + Vector3(0, 0.3f, 0), &tile->transform(), Chance(0.4));
                }
            }
        }
        for (int w = 0; w < 5; ++w) {
            Collider* c = Add("walker" + std::to_string(w), {-2, 0.2f, Uni(-8, 8)}, nullptr, w == 4);
            walkers.push_back({&c->transform(), {Uni(0.5f, 8) * 0.02f, 0, w % 2 ? Uni(-5, 5) * 0.02f : 0.0f}});
        }
        for (int s = 0; s < 4; ++s) Add("still" + std::to_string(s), {Uni(0, 8), 0, Uni(-8, 8)}, nullptr, s == 0);
        // Walls wider than the sweep's rows go: they meet everything, and each other, as they pass.
        for (int w = 0; w < 2; ++w) {
            Collider* wall = Add("wall" + std::to_string(w), {4, 0, w ? 8.0f : -8.0f}, nullptr, false);
            static_cast<BoxCollider*>(wall)->SetSize({600, 1, 0.3f});
            walkers.push_back({&wall->transform(), {0, 0, (w ? -2.0f : 3.0f) * 0.02f}});
        }
        auto* band = Add("band", {static_cast<float>(lanes) / 2, 0, Uni(-6, 6)}, nullptr, false);
        static_cast<BoxCollider*>(band)->SetSize({static_cast<float>(lanes) + 2, 1, 0.4f});
    }

    void Forget(Transform& t) {
        for (Collider* c : colliders)
            if (c->transform().IsChildOf(&t)) ledger.Forget(c);
    }

    void Change() {
        const int kind = static_cast<int>(rng() % 15);
        Transform& t = *Pick(movable);
        switch (kind) {
            case 0:  // goes, or comes back
                if (t.gameObject().activeSelf()) {
                    Forget(t);
                    t.gameObject().SetActive(false);
                } else {
                    t.gameObject().SetActive(true);
                }
                break;
            case 1: {
                Collider* c = t.gameObject().GetComponent<Collider>();
                if (!c) break;
                if (c->enabled()) ledger.Forget(c);
                c->SetEnabled(!c->enabled());
                break;
            }
            case 2: {  // changes hands
                Transform* to = Chance(0.3) ? nullptr : Pick(movable);
                if (to && to->IsChildOf(&t)) break;
                t.SetParent(to, Chance(0.7));
                break;
            }
            case 3: t.SetPosition({Uni(-2, 9), Uni(-0.5f, 0.5f), Uni(-9, 9)}); break;
            case 4: t.SetLocalEulerAngles({0, 90.0f * static_cast<float>(rng() % 4), 0}); break;
            case 5: t.SetLocalEulerAngles({Uni(0, 360), Uni(0, 360), Uni(0, 360)}); break;
            case 6:
                t.SetLocalScale(Chance(0.1) ? Vector3(0, 0, 0) : Vector3(Uni(0.3f, 2), Uni(0.3f, 2), Uni(0.3f, 2)));
                break;
            case 7: t.gameObject().SetLayer(static_cast<int>(rng() % 4)); break;
            case 8:
                if (Collider* c = t.gameObject().GetComponent<Collider>()) c->SetIsTrigger(!c->isTrigger());
                break;
            case 9:
                if (auto* b = t.gameObject().GetComponent<BoxCollider>())
                    b->SetSize({Uni(0.1f, 2), Uni(0.1f, 1), Uni(0.1f, 2)});
                else if (auto* s = t.gameObject().GetComponent<SphereCollider>())
                    s->SetRadius(Uni(0.1f, 1));
                break;
            case 10:
                if (Collider* c = t.gameObject().GetComponent<Collider>())
                    c->SetCenter({Uni(-0.5f, 0.5f), 0, Uni(-0.5f, 0.5f)});
                break;
            case 11: {
                const int a = static_cast<int>(rng() % 4), b = static_cast<int>(rng() % 4);
                Physics::IgnoreLayerCollision(a, b, !Physics::GetIgnoreLayerCollision(a, b));
                break;
            }
            case 12: {  // appears, maybe inside something
                Transform* parent = Chance(0.5) ? Pick(movable) : nullptr;
                Add("new" + std::to_string(colliders.size()),
                    parent ? parent->position() : Vector3(Uni(0, 8), 0, Uni(-8, 8)), parent, Chance(0.3));
                break;
            }
            case 13:  // far out, there and back
                t.SetPosition(t.position() + Vector3(Chance(0.5) ? 1e6f : -3e5f, 0, Chance(0.5) ? 2e5f : 0));
                break;
            case 14: t.SetLocalPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0}); break;
        }
    }

    void OnStep() {
        if (steps > 0) {
            Compare(ledger, colliders, mismatches, "step " + std::to_string(steps));
            colliderSteps += static_cast<long>(colliders.size());
        }
        ++steps;
        for (std::size_t i = 0; i < platforms.size(); ++i) {
            Transform& p = *platforms[i];
            Vector3 at = p.localPosition() + Vector3(0, 0, speeds[i] * 0.02f);
            // Logs come round again at the far side; what was thrown out comes back.
            if (!(std::fabs(at.x) < 100) || !(std::fabs(at.z) < 100)) at = {static_cast<float>(i % 8), 0, 0};
            if (at.z > 10) at.z -= 20;
            if (at.z < -10) at.z += 20;
            p.SetLocalPosition(at);
        }
        for (Walker& w : walkers) {
            Vector3 at = w.t->localPosition() + w.velocity;
            if (!(at.x < 10) || !(std::fabs(at.z) < 12)) at = {-2, 0.2f, Uni(-8, 8)};
            w.t->SetLocalPosition(at);
        }
        // Out there long enough: back into the level.
        for (Transform* t : movable)
            if (!(std::fabs(t->localPosition().x) < 1e3f) && Chance(0.3)) t->SetLocalPosition({Uni(0, 8), 0, 0});
        const int changes = Chance(0.5) ? 1 + static_cast<int>(rng() % 3) : 0;
        for (int i = 0; i < changes; ++i) Change();
        // Whatever went off this step (also by a parent that went) has its pairs end silently.
        for (Collider* c : colliders)
            if (!c->isActiveAndEnabled()) ledger.Forget(c);
    }
};

long OracleColliderSteps() {
    // FROG_PHYSICS_FULL asks for the long run.
    return std::getenv("FROG_PHYSICS_FULL") ? 30'000'000 : 1'100'000;
}

}  // namespace

TEST(TriggerOracle, RandomScenesMatchTheTransformsEveryStep) {
    Log::SetQuiet(true);
    const long target = OracleColliderSteps();
    long total = 0, pairs = 0;
    // FROG_PHYSICS_SEED replays one scene.
    const char* only = std::getenv("FROG_PHYSICS_SEED");
    for (unsigned seed = only ? static_cast<unsigned>(std::atoi(only)) : 1; total < target; ++seed) {
        engine::testing::World world(seed);
        RandomScene scene(seed);
        scene.Build();
        GameObject::Create("director")->AddComponent<Director>()->onStep = [&scene] { scene.OnStep(); };
        for (int frame = 0; frame < 400; ++frame) world.Frame(frame % 97 == 96 ? 0.11f : 0.02f);
        Compare(scene.ledger, scene.colliders, scene.mismatches, "end");
        ASSERT_TRUE(Clean(scene.ledger, scene.mismatches)) << "seed " << seed;
        total += scene.colliderSteps;
        pairs += scene.mismatches.pairs;
        if (only) break;
    }
    Log::SetQuiet(false);
    std::printf("trigger oracle: %ld collider-steps, %ld pairs judged, 0 late, missed or false\n", total, pairs);
}
