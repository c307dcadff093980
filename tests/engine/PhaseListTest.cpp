#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

struct Actor : Component {
    std::string id;
    std::function<void()> onStart, onUpdate;
    void Start() override {
        calls.push_back(id + ".Start");
        if (onStart) onStart();
    }
    void Update() override {
        calls.push_back(id + ".Update");
        if (onUpdate) onUpdate();
    }
};
struct EarlyActor : Actor {
    static constexpr int ExecutionOrder = -5;
};
struct LateActor : Actor {
    static constexpr int ExecutionOrder = 5;
};

// Overrides kept out of reach still count as overrides.
struct HiddenLate : Component {
    int lates = 0;

private:
    void LateUpdate() override { ++lates; }
};

static_assert(PhasesOf<Component>() == 0);
static_assert(PhasesOf<Actor>() == (PhaseStart | PhaseUpdate));
static_assert(PhasesOf<EarlyActor>() == (PhaseStart | PhaseUpdate));
static_assert(PhasesOf<HiddenLate>() == PhaseLateUpdate);

template <class T = Actor>
T* Make(const std::string& id) {
    auto* a = GameObject::Create(id)->AddComponent<T>();
    a->id = id;
    return a;
}

class PhaseList : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    engine::testing::World world;
};

}  // namespace

// What a pass does with components that come and go while it runs: one enabled later in the
// order runs in it, one enabled earlier waits for the next frame, one disabled is skipped, one
// created waits for its start.
TEST_F(PhaseList, ComponentsEnabledDisabledOrMadeDuringAPass) {
    Actor* early = Make<EarlyActor>("early");
    Actor* a = Make("a");
    Actor* b = Make("b");
    Actor* c = Make("c");
    world.Frame();
    early->SetEnabled(false);
    c->SetEnabled(false);
    world.Frame();
    calls.clear();
    bool once = true;
    a->onUpdate = [&] {
        if (!std::exchange(once, false)) return;
        early->SetEnabled(true);
        c->SetEnabled(true);
        b->SetEnabled(false);
        Make("d");
    };
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "c.Update"}));
    calls.clear();
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"d.Start", "early.Update", "a.Update", "c.Update", "d.Update"}));
}

// Switched off and on in any order, over and over, components keep execution order, then
// creation order.
TEST_F(PhaseList, TogglingKeepsExecutionThenCreationOrder) {
    std::vector<Actor*> all{
        Make<LateActor>("late1"),   Make("n1"), Make<EarlyActor>("early1"), Make("n2"), Make<LateActor>("late2"),
        Make<EarlyActor>("early2"), Make("n3")};
    world.Frame();
    for (int round = 0; round < 5; ++round) {
        for (std::size_t i = round % 2; i < all.size(); i += 2) all[i]->SetEnabled(false);
        world.Frame();
        for (std::size_t i = 0; i < all.size(); i += 1 + round % 3) all[i]->SetEnabled(true);
        for (Actor* x : all) x->SetEnabled(true);
    }
    calls.clear();
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"early1.Update", "early2.Update", "n1.Update", "n2.Update", "n3.Update",
                                               "late1.Update", "late2.Update"}));
}

// A Start that switches on a component which never started: one later in the order starts in
// the same pass, one earlier in the next; both before any Update.
TEST_F(PhaseList, StartsOfComponentsEnabledByAStart) {
    Actor* early = Make<EarlyActor>("early");
    Actor* a = Make("a");
    Actor* late = Make<LateActor>("late");
    early->SetEnabled(false);
    late->SetEnabled(false);
    a->onStart = [&] {
        early->SetEnabled(true);
        late->SetEnabled(true);
    };
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "late.Start", "early.Start", "early.Update", "a.Update",
                                               "late.Update"}));
}

// Only the phases a class overrides call it, even with the override out of reach.
TEST_F(PhaseList, HiddenOverrideStillRuns) {
    auto* h = GameObject::Create("h")->AddComponent<HiddenLate>();
    world.Frames(3);
    EXPECT_EQ(h->lates, 3);
    h->SetEnabled(false);
    world.Frames(2);
    EXPECT_EQ(h->lates, 3);
}

// A component resting from a phase is not called in it, keeps its place for when it comes back
// (in the pass itself when it comes back later in the order), and rests through a switch off and on.
TEST_F(PhaseList, RestingFromAPhaseKeepsThePlace) {
    Actor* early = Make<EarlyActor>("early");
    Actor* a = Make("a");
    Actor* b = Make("b");
    Actor* late = Make<LateActor>("late");
    world.Frame();
    b->SetPhaseResting(PhaseUpdate, true);
    late->SetPhaseResting(PhaseUpdate, true);
    early->SetPhaseResting(PhaseUpdate, true);
    calls.clear();
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update"}));
    bool once = true;
    a->onUpdate = [&] {
        if (!std::exchange(once, false)) return;
        early->SetPhaseResting(PhaseUpdate, false);  // before a: from the next frame
        late->SetPhaseResting(PhaseUpdate, false);   // after a: in this pass
    };
    b->SetEnabled(false);
    b->SetEnabled(true);
    calls.clear();
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "late.Update"}));
    b->SetPhaseResting(PhaseUpdate, false);
    b->SetPhaseResting(PhaseLateUpdate, true);  // a phase it has no part in changes nothing
    calls.clear();
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "a.Update", "b.Update", "late.Update"}));
}

// Freeing what died leaves every survivor in its place, in both the object and component lists.
TEST_F(PhaseList, FreeingKeepsSurvivorsInOrder) {
    std::vector<Actor*> actors;
    for (int i = 0; i < 40; ++i) actors.push_back(Make("x" + std::to_string(i)));
    // A second component on some objects, destroyed alone.
    std::vector<Actor*> extras;
    for (int i = 0; i < 40; i += 5) {
        Actor* e = actors[i]->gameObject().AddComponent<Actor>();
        e->id = "extra" + std::to_string(i);
        extras.push_back(e);
    }
    world.Frame();
    for (int i = 0; i < 40; i += 3) Destroy(&actors[i]->gameObject());
    for (Actor* e : extras) Destroy(e);
    world.Frame();
    std::vector<std::string> expected, seen;
    for (int i = 0; i < 40; ++i)
        if (i % 3 != 0) expected.push_back("x" + std::to_string(i));
    for (Actor* x : FindObjectsOfType<Actor>()) seen.push_back(x->id);
    EXPECT_EQ(seen, expected);
    seen.clear();
    for (const auto& o : world.runtime().Objects())
        if (o->name()[0] == 'x') seen.push_back(o->name());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(actors[5]->gameObject().Components().size(), 1u) << "the destroyed extra left its object";
    calls.clear();
    world.Frame();
    std::vector<std::string> updates;
    for (const std::string& id : expected) updates.push_back(id + ".Update");
    EXPECT_EQ(calls, updates);
}

namespace {
std::vector<std::string> touches;
struct Toucher : Component {
    void OnTriggerEnter(Collider& other) override { touches.push_back(name() + " enter " + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { touches.push_back(name() + " exit " + other.gameObject().name()); }
};
BoxCollider* Box(const std::string& name, Vector3 at, bool trigger) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    auto* c = go->AddComponent<BoxCollider>();
    c->SetIsTrigger(trigger);
    go->AddComponent<Toucher>();
    return c;
}
}  // namespace

// A collider follows a moved ancestor however it came under it: reparented there, or below an
// object without colliders; and it stops following once reparented away.
TEST(PhysicsFlush, CollidersFollowMovedAncestorsThroughReparenting) {
    engine::testing::World world;
    touches.clear();
    Box("wall", {10, 0, 0}, true);
    GameObject* raft = GameObject::Create("raft");
    GameObject* deck = GameObject::Create("deck");
    deck->transform().SetParent(&raft->transform());
    BoxCollider* rider = Box("rider", {0, 0, 0}, false);
    world.Frame();
    rider->transform().SetParent(&deck->transform());
    EXPECT_EQ(raft->transform().physics().subtreeColliders, 1u);
    raft->transform().SetPosition({10, 0, 0});
    world.Frames(2);
    EXPECT_EQ(touches, (std::vector<std::string>{"wall enter rider", "rider enter wall"}));
    EXPECT_FLOAT_EQ(rider->worldShape().min.x, 9.5f);

    rider->transform().SetParent(nullptr);
    EXPECT_EQ(raft->transform().physics().subtreeColliders, 0u);
    raft->transform().SetPosition({-10, 0, 0});
    world.Frames(2);
    EXPECT_EQ(touches.size(), 2u) << "the rider stayed where it was";
    // A turned and scaled parent: the box is the enclosing world box.
    rider->transform().SetParent(&deck->transform(), false);
    deck->transform().SetLocalScale({2, 1, 3});
    deck->transform().SetLocalEulerAngles({0, 90, 0});
    rider->transform().SetLocalPosition({1, 0, 0});
    world.Frame();
    const ColliderShape& s = rider->worldShape();
    EXPECT_NEAR(s.min.x, -10 - 1.5f, 1e-4f);
    EXPECT_NEAR(s.max.x, -10 + 1.5f, 1e-4f);
    EXPECT_NEAR(s.min.z, -2 - 1.0f, 1e-4f);
    EXPECT_NEAR(s.max.z, -2 + 1.0f, 1e-4f);
    // Destroying the subtree takes its count with it.
    Destroy(deck);
    world.Frame();
    EXPECT_EQ(raft->transform().physics().subtreeColliders, 0u);
}
