#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

constexpr int Heart = 11, Tile = 14, Despawn = 15, Frog = 20, Coin = 28;

std::vector<std::string> journal;

struct Recorder : Component {
    void OnTriggerEnter(Collider& other) override { journal.push_back(name() + " enter " + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { journal.push_back(name() + " exit " + other.gameObject().name()); }
};

// A damage volume that switches itself off on a hit and back on after 2 s.
struct LoseLifeVolume : Component {
    int hits = 0;
    void Awake() override {
        BindMethod("TurnOnCollider", [this] { GetComponent<Collider>()->SetEnabled(true); });
    }
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().layer() != Frog) return;
        ++hits;
        GetComponent<Collider>()->SetEnabled(false);
        Invoke("TurnOnCollider", 2);
    }
};

// Destroys the collectibles it touches, as the train does.
struct Sweeper : Component {
    void OnTriggerEnter(Collider& other) override {
        int l = other.gameObject().layer();
        if (l == Coin || l == Heart) Destroy(&other.gameObject());
    }
};

// A tile that takes its whole platform away when it reaches a despawn volume.
struct DespawningTile : Component {
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().layer() == Despawn) Destroy(&transform().parent()->gameObject());
    }
};

struct Drift : Component {
    float speed = 10;
    void Update() override { transform().Translate({0, 0, speed * Time::DeltaTime()}); }
};

struct Thrower : Component {
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

// Moves and destroys another object from its own OnDestroy, after the frame's moves were taken.
struct TakesAnotherAlong : Component {
    GameObject* other = nullptr;
    void OnDestroy() override {
        other->transform().SetPosition({5, 0, 0});
        DestroyImmediate(other);
    }
};

GameObject* Body(const std::string& name, int layer, Vector3 pos, bool trigger = true,
                 Vector3 size = {0.5f, 0.5f, 0.5f}, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetPosition(pos);
    auto* c = go->AddComponent<BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    go->AddComponent<Recorder>();
    return go;
}

class Triggers : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // One frame of exactly one physics step.
    void Step(int n = 1) { world.Frames(n, 0.02f); }
    std::vector<std::string> Take() {
        auto out = journal;
        journal.clear();
        return out;
    }
    using Lines = std::vector<std::string>;
    engine::testing::World world;
};

TEST_F(Triggers, EnterWhenAPairStartsToOverlapAndExitWhenItParts) {
    GameObject* frog = Body("frog", Frog, {0, 0, 0});
    Body("coin", Coin, {0, 0, 3});
    Step();
    EXPECT_TRUE(Take().empty());
    frog->transform().SetPosition({0, 0, 2.7f});
    Step();
    EXPECT_EQ(Take(), (Lines{"frog enter coin", "coin enter frog"}));
    frog->transform().SetPosition({0, 0, 2.9f});
    Step(3);
    EXPECT_TRUE(Take().empty());
    frog->transform().SetPosition({0, 0, 2.5f});  // faces touch: parted
    Step();
    EXPECT_EQ(Take(), (Lines{"frog exit coin", "coin exit frog"}));
}

// A hop straight up and down along its lane keeps a box's x and z.
TEST_F(Triggers, AMoveInYAloneEndsAndBeginsPairs) {
    GameObject* frog = Body("frog", Frog, {0, 0, 0});
    Body("coin", Coin, {0, 0, 0.2f});
    Step();
    EXPECT_EQ(Take(), (Lines{"frog enter coin", "coin enter frog"}));
    frog->transform().SetPosition({0, 2, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"frog exit coin", "coin exit frog"}));
    frog->transform().SetPosition({0, 0.1f, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"frog enter coin", "coin enter frog"}));
}

TEST_F(Triggers, ContactsNeedATriggerAndTwoBodies) {
    Body("rock", 13, {0, 0, 0}, false);
    Body("wall", 13, {0, 0, 0.2f}, false);
    // Two colliders of one object, in one row and across more rows than the sweep has.
    for (Vector3 size : {Vector3{0.5f, 0.5f, 0.5f}, Vector3{600, 0.5f, 0.5f}}) {
        GameObject* pair = Body("pair", 0, {0, 0, 5 + size.x / 100}, true, size);
        pair->AddComponent<BoxCollider>()->SetIsTrigger(true);
    }
    Step();
    EXPECT_EQ(Take(), (Lines{}));
    Body("frog", Frog, {0, 0, 0.1f});
    Step();
    EXPECT_EQ(Take(), (Lines{"rock enter frog", "frog enter rock", "wall enter frog", "frog enter wall"}));
}

TEST_F(Triggers, SwitchingOnInsideAnotherEntersAgain) {
    Body("frog", Frog, {0, 0, 0});
    GameObject* volume = GameObject::Create("volume");
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    auto* lose = volume->AddComponent<LoseLifeVolume>();
    Step();
    EXPECT_EQ(lose->hits, 1);
    world.Seconds(1.9f, 0.02f);
    EXPECT_EQ(lose->hits, 1);  // off for 2 s
    world.Seconds(0.2f, 0.02f);
    EXPECT_EQ(lose->hits, 2);  // back on with the frog still inside: it hits again
}

TEST_F(Triggers, AnObjectCreatedInsideAnotherEnters) {
    Body("frog", Frog, {5, 0, 5});
    Step();
    Take();
    Body("heart", Heart, {5, 0.2f, 5});
    Step();
    EXPECT_EQ(Take(), (Lines{"frog enter heart", "heart enter frog"}));
}

TEST_F(Triggers, SwitchingOffOrDestroyingSendsNothing) {
    GameObject* frog = Body("frog", Frog, {0, 0, 0}, true, {2, 1, 2});
    GameObject* a = Body("a", Coin, {0, 0, 0.8f});
    GameObject* b = Body("b", Coin, {0, 0, -0.8f});
    GameObject* c = Body("c", Coin, {0.8f, 0, 0});
    GameObject* d = Body("d", Coin, {-0.8f, 0, 0});
    Step();
    EXPECT_EQ(Take().size(), 8u);
    a->GetComponent<BoxCollider>()->SetEnabled(false);
    b->SetActive(false);
    Destroy(c);
    DestroyImmediate(d);
    Step(2);
    frog->transform().SetPosition({9, 0, 9});
    Step();
    EXPECT_EQ(Take(), (Lines{}));
    // Switched back on where it meets nothing: no enter either; moved back: a fresh enter.
    a->GetComponent<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{}));
    frog->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"frog enter a", "a enter frog"}));
}

TEST_F(Triggers, OnlyTheCollidersOwnObjectHearsIt) {
    GameObject* shark = GameObject::Create("shark");
    shark->transform().SetPosition({0, 0, 10});
    shark->AddComponent<Recorder>();
    GameObject* sight = GameObject::Create("sight");
    sight->transform().SetParent(&shark->transform(), false);
    auto* sphere = sight->AddComponent<SphereCollider>();
    sphere->SetRadius(2.5f);
    sphere->SetIsTrigger(true);
    sight->AddComponent<Recorder>();
    Step();
    EXPECT_EQ(Take(), (Lines{}));
    GameObject* frog = Body("frog", Frog, {0, 0, 7.8f});
    Step();
    EXPECT_EQ(Take(), (Lines{"sight enter frog", "frog enter sight"}));
    sight->GetComponent<Recorder>()->SetEnabled(false);  // a disabled component still hears its object's contacts
    frog->transform().SetPosition({0, 0, 7.2f});
    Step();
    EXPECT_EQ(Take(), (Lines{"sight exit frog", "frog exit sight"}));
}

TEST_F(Triggers, TheLayerMatrixFiltersPairs) {
    Physics::IgnoreLayerCollision(Frog, Coin);
    GameObject* frog = Body("frog", Frog, {0, 0, 0});
    Body("coin", Coin, {0, 0, -0.4f});
    Body("heart", Heart, {0, 0, 0.4f});
    Step();
    EXPECT_EQ(Take(), (Lines{"frog enter heart", "heart enter frog"}));
    Physics::IgnoreLayerCollision(Frog, Coin, false);
    Step();
    EXPECT_EQ(Take(), (Lines{"frog enter coin", "coin enter frog"}));
    // Ignoring a pair in contact ends the contact.
    Physics::IgnoreLayerCollision(Coin, Frog, true);
    Step();
    EXPECT_EQ(Take(), (Lines{"frog exit coin", "coin exit frog"}));
    frog->transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"frog exit heart", "heart exit frog"}));
}

TEST_F(Triggers, ChildrenMoveWithTheirParentAndMayDestroyIt) {
    GameObject* despawn = Body("despawn", Despawn, {2, 0, 16}, true, {1, 1, 1});
    GameObject* log = GameObject::Create("log");
    log->transform().SetPosition({2, 0, 0});
    log->AddComponent<Drift>();
    GameObject* tile = Body("tile", Tile, {2, 0, 0}, true, {0.9f, 0.6f, 0.9f}, &log->transform());
    tile->AddComponent<DespawningTile>();
    Ref<GameObject> logRef(log);
    world.Seconds(2, 0.02f);
    EXPECT_FALSE(logRef);
    EXPECT_EQ(Take(), (Lines{"despawn enter tile", "tile enter despawn"}));
    EXPECT_FALSE(Physics::Raycast({2, 0, 10}, {0, 0, 1}, 10, 1 << Tile));
    (void)despawn;
    Step(5);
    EXPECT_EQ(Take(), (Lines{}));
}

// A transform that goes while its move is queued is taken out of the queue: the next step never
// reads it, and a runtime torn down with moves queued frees cleanly.
TEST_F(Triggers, ATransformGoneWhileItsMoveIsQueuedIsForgotten) {
    GameObject* coin = Body("coin", Coin, {0, 0, 0});
    GameObject* host = GameObject::Create("host");
    host->AddComponent<TakesAnotherAlong>()->other = coin;
    Body("frog", Frog, {5, 0, 0});
    Step();
    Destroy(host);
    Step(3);
    EXPECT_EQ(Take(), (Lines{}));
    {
        engine::testing::World other;
        GameObject* box = Body("box", Coin, {0, 0, 0});
        other.Frames(1, 0.02f);
        box->transform().SetPosition({1, 0, 0});
    }
    Step();
    EXPECT_EQ(Take(), (Lines{}));
}

// Two groups of touching bodies carried one lane across in the same step keep their contacts: the
// world finds each pair in a new place, and nothing is heard. The groups are made so that what
// the old places lose comes in another order than what the new ones gain.
TEST_F(Triggers, PairsCarriedAcrossLanesTogetherAreNotHeardAgain) {
    std::vector<GameObject*> bodies;
    for (const char* name : {"a", "b", "p", "q", "r", "s"}) {
        const bool first = name[0] == 'a' || name[0] == 'p' || name[0] == 'r';
        const float z = name[0] == 'p' || name[0] == 'q' ? 0.2f : (name[0] == 'r' || name[0] == 's' ? -0.2f : 0.0f);
        bodies.push_back(Body(name, 0, {first ? 5.0f : 0.0f, 0, z}));
    }
    Step();
    EXPECT_EQ(Take().size(), 12u);  // a-p, a-r, p-r, b-q, b-s, q-s, heard on both sides
    for (GameObject* g : bodies) g->transform().SetPosition(g->transform().position() + Vector3(1, 0, 0));
    Step();
    EXPECT_EQ(Take(), (Lines{}));
    for (GameObject* g : bodies) g->transform().SetPosition(g->transform().position() + Vector3(0.5f, 0, 0));
    Step();
    EXPECT_EQ(Take(), (Lines{}));
}

// A still volume longer than the sweep's rows go (along every lane at the playfield's edge) meets
// what walks into it and hears it leave.
TEST_F(Triggers, AStillVolumeAcrossEveryLaneMeetsWhatWalksIn) {
    Body("edge", 0, {0, 0, 5}, true, {600, 1, 1});
    GameObject* frog = Body("frog", Frog, {3, 0, 0});
    Step();
    frog->transform().SetPosition({3, 0, 5});
    Step();
    EXPECT_EQ(Take(), (Lines{"edge enter frog", "frog enter edge"}));
    frog->transform().SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"edge exit frog", "frog exit edge"}));
    // Grown across every lane, a volume keeps what it touches: nothing ends or begins.
    Body("walker", Frog, {40, 0, 20});
    GameObject* pad = Body("pad", 0, {40, 0, 20});
    Step();
    EXPECT_EQ(Take(), (Lines{"walker enter pad", "pad enter walker"}));
    pad->GetComponent<BoxCollider>()->SetSize({600, 1, 1});
    Step();
    EXPECT_EQ(Take(), (Lines{}));
}

TEST_F(Triggers, WhatOneContactDestroysIsNotPickedUpByAnother) {
    Body("coin", Coin, {0, 0, 0});
    GameObject* train = Body("train", 0, {0, 0, 0.4f});
    train->AddComponent<Sweeper>();
    Body("frog", Frog, {0, 0, -0.4f});
    Step();
    EXPECT_EQ(Take(), (Lines{"coin enter train", "train enter coin"}));
    Step();
    EXPECT_EQ(GameObject::Find("coin"), nullptr);
    EXPECT_EQ(Take(), (Lines{}));
}

TEST_F(Triggers, OneStepReportsInCreationOrderAndSurvivesThrowingHandlers) {
    Body("coinA", Coin, {0, 0, 0.3f});
    Body("coinB", Coin, {0, 0, -0.3f});
    GameObject* frog = Body("frog", Frog, {9, 0, 0});
    frog->AddComponent<Thrower>();
    frog->AddComponent<Recorder>();
    Step();
    LogCapture log;
    frog->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"coinA enter frog", "frog enter coinA", "frog enter coinA", "coinB enter frog",
                             "frog enter coinB", "frog enter coinB"}));
    EXPECT_EQ(log.CountType(LogType::Error), 2);
}

TEST_F(Triggers, NoStepsWhileTimeIsStopped) {
    GameObject* frog = Body("frog", Frog, {9, 0, 0});
    Body("coin", Coin, {0, 0, 0});
    Step();
    Time::SetTimeScale(0);
    frog->transform().SetPosition({0, 0, 0});
    Step(5);
    EXPECT_EQ(Take(), (Lines{}));
    Time::SetTimeScale(1);
    Step();
    EXPECT_EQ(Take(), (Lines{"frog enter coin", "coin enter frog"}));
}

// Keeps the contacts its collider has been told of.
struct ContactTracker : Component {
    std::set<Collider*>* open = nullptr;
    void OnTriggerEnter(Collider& o) override { EXPECT_TRUE(open->insert(&o).second) << "double enter"; }
    void OnTriggerExit(Collider& o) override { EXPECT_EQ(open->erase(&o), 1u) << "exit without enter"; }
};

// Colliders whose contacts are tracked, to be held against brute force: the contacts told so far
// are exactly the pairs of live colliders of two objects that overlap with a trigger on one side
// and layers that meet.
struct TrackedColliders {
    std::map<Collider*, std::set<Collider*>> open;
    std::vector<Collider*> cols;

    void Track(GameObject* go, Collider* c, bool trigger) {
        c->SetIsTrigger(trigger);
        go->AddComponent<ContactTracker>()->open = &open[c];
        cols.push_back(c);
    }
    GameObject* Box(const std::string& name, int layer, Vector3 pos, Vector3 size, bool trigger, Transform* parent) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        if (parent) go->transform().SetParent(parent, false);
        go->transform().SetPosition(pos);
        auto* b = go->AddComponent<BoxCollider>();
        b->SetSize(size);
        Track(go, b, trigger);
        return go;
    }
    ::testing::AssertionResult MatchOverlaps() {
        for (Collider* a : cols)
            for (Collider* b : cols) {
                if (a == b || &a->gameObject() == &b->gameObject()) continue;
                const bool live = a->isActiveAndEnabled() && b->isActiveAndEnabled();
                const bool meets =
                    live && (a->isTrigger() || b->isTrigger()) &&
                    !Physics::GetIgnoreLayerCollision(a->gameObject().layer(), b->gameObject().layer()) &&
                    a->worldShape().Overlaps(b->worldShape());
                if ((open[a].count(b) == 1) != meets)
                    return ::testing::AssertionFailure()
                           << a->name() << "/" << b->name() << (meets ? " not told" : " told");
            }
        return ::testing::AssertionSuccess();
    }
};

// Contacts reported so far must always equal the overlapping pairs, whatever moves and switches.
TEST_F(Triggers, ReportedContactsMatchBruteForce) {
    std::mt19937 rng(11);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    std::vector<GameObject*> objs;
    TrackedColliders tracked;
    auto& open = tracked.open;
    auto& cols = tracked.cols;
    for (int i = 0; i < 60; ++i) {
        GameObject* go = GameObject::Create("o" + std::to_string(i));
        go->SetLayer(i % 3);
        if (i % 4 == 3) go->transform().SetParent(&objs[rng() % objs.size()]->transform(), false);
        go->transform().SetPosition({uni(0, 12), 0, uni(-6, 6)});
        Collider* c;
        if (i % 3 == 0) {
            auto* s = go->AddComponent<SphereCollider>();
            s->SetRadius(uni(0.3f, 1));
            c = s;
        } else {
            auto* b = go->AddComponent<BoxCollider>();
            b->SetSize({uni(0.3f, 2), 1, uni(0.3f, 2)});
            c = b;
        }
        c->SetIsTrigger(i % 2 == 0);
        go->AddComponent<ContactTracker>()->open = &open[c];
        objs.push_back(go);
        cols.push_back(c);
    }
    Physics::IgnoreLayerCollision(1, 2);
    for (int frame = 0; frame < 60; ++frame) {
        for (int k = 0; k < 8; ++k) {
            Transform& t = objs[rng() % objs.size()]->transform();
            t.SetPosition(t.position() + Vector3(uni(-1, 1), 0, uni(-1, 1)));
        }
        Collider* flip = cols[rng() % cols.size()];
        if (frame % 5 == 0) {
            // Switched off: its pairs go silently, so forget them on both sides.
            for (Collider* o : open[flip]) open[o].erase(flip);
            open[flip].clear();
            flip->SetEnabled(false);
        } else {
            flip->SetEnabled(true);
        }
        Step();
        ASSERT_TRUE(tracked.MatchOverlaps()) << "frame " << frame;
    }
}

// Platforms carrying riders through a field of still volumes: riders that move with their
// platform, ones that move on it, change layer, or flip their trigger must all be reported.
TEST_F(Triggers, RidersOnMovingPlatformsMatchBruteForce) {
    std::mt19937 rng(5);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    TrackedColliders tracked;
    std::vector<GameObject*> platforms, riders;
    auto add = [&](const std::string& name, int layer, Vector3 pos, Vector3 size, bool trigger, Transform* parent) {
        return tracked.Box(name, layer, pos, size, trigger, parent);
    };
    for (int i = 0; i < 6; ++i)
        add("still" + std::to_string(i), i % 2, {uni(0, 10), 0, uni(-4, 4)}, {2, 1, 2}, true, nullptr);
    add("water", 1, {5, 0, 0}, {4, 1, 20}, true, nullptr);
    for (int p = 0; p < 4; ++p) {
        GameObject* plat =
            add("plat" + std::to_string(p), 2, {uni(0, 10), 0, uni(-4, 4)}, {1, 1, 3}, p % 2 == 0, nullptr);
        platforms.push_back(plat);
        for (int r = 0; r < 3; ++r)
            riders.push_back(add("rider" + std::to_string(p) + "_" + std::to_string(r), r % 2,
                                 plat->transform().position() + Vector3(0, 0, r - 1.0f), {0.6f, 0.6f, 0.6f}, r != 1,
                                 &plat->transform()));
    }
    for (int frame = 0; frame < 80; ++frame) {
        for (GameObject* p : platforms) p->transform().Translate({0, 0, uni(-0.6f, 0.6f)});
        if (frame % 3 == 0) {
            Transform& t = riders[rng() % riders.size()]->transform();
            t.SetLocalPosition(t.localPosition() + Vector3(uni(-1, 1), 0, uni(-1, 1)));
        }
        if (frame % 7 == 0) riders[rng() % riders.size()]->SetLayer(static_cast<int>(rng() % 3));
        if (frame % 11 == 0) {
            Collider* c = riders[rng() % riders.size()]->GetComponent<Collider>();
            c->SetIsTrigger(!c->isTrigger());
        }
        if (frame == 40) Physics::IgnoreLayerCollision(0, 1);
        Step();
        ASSERT_TRUE(tracked.MatchOverlaps()) << "frame " << frame;
    }
}

// Lanes of platforms sliding steadily for a long time, as a level's logs do: past thin still
// bands, beside platforms of the next lane going the other way, behind platforms of their own
// lane at their speed, and in the last lane head-on through each other. Meanwhile things stop
// and start, teleport back, turn, appear, grow, change hands and go in their way. Every step must
// report what brute force finds.
TEST_F(Triggers, SteadilySlidingPlatformsMatchBruteForce) {
    std::mt19937 rng(11);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    TrackedColliders tracked;
    auto& open = tracked.open;
    auto& cols = tracked.cols;
    auto box = [&](const std::string& name, int layer, Vector3 pos, Vector3 size, bool trigger, Transform* parent) {
        return tracked.Box(name, layer, pos, size, trigger, parent);
    };
    // Still things: bands across every lane near both ends, a few blocks, a sphere.
    box("bandL", 0, {4, 0, -7}, {12, 1, 0.5f}, true, nullptr);
    box("bandR", 0, {4, 0, 7}, {12, 1, 0.5f}, true, nullptr);
    for (int i = 0; i < 4; ++i)
        box("block" + std::to_string(i), 1, {uni(0, 8), 0, uni(-8, 8)}, {0.8f, 1, 0.8f}, false, nullptr);
    {
        GameObject* ball = GameObject::Create("ball");
        ball->transform().SetPosition({2, 0.2f, 3});
        auto* sph = ball->AddComponent<SphereCollider>();
        sph->SetRadius(0.45f);
        tracked.Track(ball, sph, true);
    }
    struct Lane {
        float speed;
        std::vector<GameObject*> platforms;
    };
    std::vector<Lane> lanes;
    std::vector<GameObject*> riders;
    for (int l = 0; l < 4; ++l) {
        Lane lane{(l % 2 == 0 ? 1.0f : -1.0f) * uni(1.5f, 3.5f), {}};
        for (int p = 0; p < 3; ++p) {
            GameObject* plat = GameObject::Create("plat" + std::to_string(l) + "_" + std::to_string(p));
            plat->transform().SetPosition({l * 1.0f + 1, 0, -8 + p * 5.5f});
            for (int t = 0; t < 3; ++t) {
                GameObject* tile = box("tile" + std::to_string(l) + std::to_string(p) + std::to_string(t), 2,
                                       plat->transform().position() + Vector3(0, 0, t * 1.0f), {0.9f, 0.6f, 0.9f}, true,
                                       &plat->transform());
                if (t == 1)
                    riders.push_back(box("item" + std::to_string(l) + std::to_string(p), 3,
                                         tile->transform().position() + Vector3(0, 0.5f, 0), {0.5f, 0.5f, 0.5f}, true,
                                         &tile->transform()));
            }
            lane.platforms.push_back(plat);
        }
        lanes.push_back(lane);
    }
    GameObject* wanderer = box("wanderer", 1, {-3, 0, 0}, {0.7f, 0.7f, 0.7f}, true, nullptr);
    GameObject* late = nullptr;
    for (int frame = 0; frame < 600; ++frame) {
        for (std::size_t l = 0; l < lanes.size(); ++l)
            for (std::size_t p = 0; p < lanes[l].platforms.size(); ++p) {
                // Lane 1's first platform rests for a while, then goes on.
                if (l == 1 && p == 0 && frame >= 200 && frame < 260) continue;
                Transform& t = lanes[l].platforms[p]->transform();
                const float speed = l == 3 && p % 2 == 1 ? -0.4f * lanes[l].speed : lanes[l].speed;
                Vector3 at = t.position() + Vector3(0, 0, speed * 0.02f);
                if (at.z > 9) at.z -= 18;  // back to the far side, as logs come round again
                if (at.z < -9) at.z += 18;
                t.SetPosition(at);
            }
        // Something walks into the lanes and stops there, then walks on.
        if (frame >= 100 && frame < 140) wanderer->transform().Translate({0.12f, 0, 0.03f});
        if (frame >= 400 && frame < 430) wanderer->transform().Translate({0.1f, 0, -0.05f});
        if (frame == 150) late = box("late", 1, {2, 0, 0.5f}, {0.6f, 1, 0.6f}, true, nullptr);
        if (frame == 250) late->GetComponent<BoxCollider>()->SetSize({3, 1, 3});
        if (frame == 300) lanes[2].platforms[1]->transform().Rotate({0, 90, 0});
        if (frame == 320) riders[0]->transform().SetParent(&lanes[3].platforms[2]->transform(), true);
        if (frame == 350) {
            // The late block goes: its pairs end silently.
            Collider* c = late->GetComponent<BoxCollider>();
            for (Collider* o : open[c]) open[o].erase(c);
            open[c].clear();
            std::erase(cols, c);
            DestroyImmediate(late);
        }
        if (frame == 450) lanes[0].platforms[2]->transform().GetChild(0)->gameObject().SetLayer(3);
        if (frame == 500) Physics::IgnoreLayerCollision(2, 0);
        Step();
        ASSERT_TRUE(tracked.MatchOverlaps()) << "frame " << frame;
    }
}

// Two platforms, each a trigger tile on a platform, meeting head-on or one catching the other up,
// at unlike speeds: the one that measures its room to the other must leave the other only the
// rest of it, the way it comes.
TEST(SlidingPlatforms, PlatformsMeetingHeadOnReportEachCrossing) {
    std::mt19937 rng(3);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    for (int c = 0; c < 120; ++c) {
        const float v[2] = {uni(0.01f, 0.4f), c % 3 == 0 ? uni(0.0f, 0.2f) : -uni(0.01f, 0.4f)};
        {
            const float start = uni(1.2f, 4.5f);
            engine::testing::World w;
            std::vector<Transform*> plats;
            std::vector<Collider*> tiles;
            for (int i = 0; i < 2; ++i) {
                GameObject* plat = GameObject::Create("plat" + std::to_string(i));
                plat->transform().SetPosition({0, 0, i == 0 ? -start : start});
                GameObject* tile = Body("tile" + std::to_string(i), Tile, plat->transform().position(), true,
                                        {0.9f, 0.6f, 0.9f}, &plat->transform());
                plats.push_back(&plat->transform());
                tiles.push_back(tile->GetComponent<Collider>());
            }
            journal.clear();
            bool was = false;
            for (int step = 0; step < 100; ++step) {
                for (int i = 0; i < 2; ++i) plats[i]->Translate({0, 0, v[i]});
                w.Frames(1, 0.02f);
                const bool now = tiles[0]->worldShape().Overlaps(tiles[1]->worldShape());
                if (now != was) {
                    ASSERT_FALSE(journal.empty())
                        << "no report at step " << step << " for speeds " << v[0] << " " << v[1] << " from " << start;
                    journal.clear();
                }
                ASSERT_TRUE(journal.empty()) << journal.front() << " at step " << step;
                was = now;
            }
        }
    }
}

// A platform that steps into another's lane and stops there, each of its steps bringing it up to
// a face of things only it meets: the platform coming along the lane must still hear it.
TEST(SlidingPlatforms, APlatformThatStepsIntoALaneAndStopsIsMet) {
    engine::testing::World w;
    constexpr int Walker = 3, Slab = 5;
    Physics::IgnoreLayerCollision(Tile, Slab);
    auto platform = [](const std::string& name, int layer, Vector3 at) {
        GameObject* plat = GameObject::Create(name);
        plat->transform().SetPosition(at);
        GameObject* tile = Body(name + "Tile", layer, at, true, {0.9f, 0.6f, 0.9f}, &plat->transform());
        return std::make_pair(&plat->transform(), tile->GetComponent<Collider>());
    };
    // Thin slabs across the stepper's way: each step ends just short of the next one.
    for (int i = 0; i < 6; ++i)
        Body("slab" + std::to_string(i), Slab, {2.0f + 0.2f * i, 0, 0}, false, {0.02f, 0.6f, 1});
    auto [slider, sliding] = platform("slider", Tile, {3, 0, -1.6f});
    auto [stepper, stepping] = platform("stepper", Walker, {1.5f, 0, 0});
    journal.clear();
    bool was = false;
    for (int step = 0; step < 40; ++step) {
        slider->Translate({0, 0, 0.05f});
        if (step >= 3 && step < 6) stepper->Translate({0.3f, 0, 0});
        w.Frames(1, 0.02f);
        const bool now = sliding->worldShape().Overlaps(stepping->worldShape());
        std::erase_if(journal, [](const std::string& line) { return line.find("slab") != std::string::npos; });
        if (now != was) {
            ASSERT_FALSE(journal.empty()) << "nothing heard at step " << step;
            journal.clear();
        }
        ASSERT_TRUE(journal.empty()) << journal.front() << " at step " << step;
        was = now;
    }
    EXPECT_TRUE(was) << "the slider ends on the stepper";
}

// Something that turns up ahead of a platform sliding with nothing in its way must be met.
TEST(SlidingPlatforms, WhatTurnsUpAheadOfAPlatformIsMet) {
    engine::testing::World w;
    GameObject* plat = GameObject::Create("slider");
    GameObject* tile = Body("sliderTile", Tile, {0, 0, 0}, true, {0.9f, 0.6f, 0.9f}, &plat->transform());
    Collider* sliding = tile->GetComponent<Collider>();
    Collider* block = nullptr;
    journal.clear();
    bool was = false;
    for (int step = 0; step < 120; ++step) {
        plat->transform().Translate({0, 0, 0.05f});
        if (step == 3)
            block = Body("block", Coin, plat->transform().position() + Vector3(0, 0, 2.9f))->GetComponent<Collider>();
        w.Frames(1, 0.02f);
        const bool now = block && sliding->worldShape().Overlaps(block->worldShape());
        if (now != was) {
            ASSERT_FALSE(journal.empty()) << "nothing heard at step " << step;
            journal.clear();
        }
        ASSERT_TRUE(journal.empty()) << journal.front() << " at step " << step;
        was = now;
    }
}

}  // namespace
