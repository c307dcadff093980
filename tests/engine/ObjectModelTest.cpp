/*
 * Drives small components through a test World, frame by frame, and checks the order of their
 * callbacks, the moment destruction takes effect, what references report afterwards, and how
 * scenes, templates and events follow the lifetime of objects. The probes append strings such as
 * "a.Update" to one shared list, which the fixture empties before each test. A test then compares
 * the whole list, or filters it by callback with Only. Where just the later frames matter, the
 * list is cleared again after setup, since creating an active object already logs its waking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// One list for every probe, so the order between objects shows as well as the order within one.
std::vector<std::string> calls;

// The id is read when a callback runs: set too late, it would be missing from the Awake entry.
struct Probe : Component {
    std::string id;
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};
// A lower number runs sooner. The constant is static, not virtual, so the concrete type has to be
// named when the component is added.
struct Early : Probe {
    static constexpr int ExecutionOrder = -10;
};
struct Thrower : Component {
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the number tells how often the call was tried, not how
        // often it finished.
        ++updates;
        throw std::runtime_error("boom");
    }
};

// T needs an id member. The scope closes as the function returns, so the caller gets a component
// whose Awake and OnEnable have already run if its object is active.
template <class T>
T* Make(const std::string& id) {
    GameObject* go = GameObject::Create(id);
    WakeScope scope;  // set the id before Awake runs
    T* p = go->AddComponent<T>();
    p->id = id;
    return p;
}

std::vector<std::string> Only(const std::string& suffix) {
    std::vector<std::string> out;
    // The size test must come first: with a string shorter than the suffix, the unsigned
    // subtraction would wrap round and compare would throw out_of_range.
    for (auto& c : calls)
        if (c.size() >= suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(c);
    return out;
}

class ObjectModel : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture, and so a new world, for each test, but the list outlives
    // them and has to be emptied by hand.
    void SetUp() override { calls.clear(); }
    engine::testing::World world;
};

}  // namespace

TEST_F(ObjectModel, PhasesRunByExecutionOrderThenCreationOrder) {
    // Three probes made in the order a, b, c: b has order -10 and moves to the front, while a and
    // c share an order and stay as created.
    Make<Probe>("a");
    Make<Early>("b");
    Make<Probe>("c");
    calls.clear();
    world.Frame();
    EXPECT_EQ(Only(".Start"), (std::vector<std::string>{"b.Start", "a.Start", "c.Start"}));
    EXPECT_EQ(Only(".Update"), (std::vector<std::string>{"b.Update", "a.Update", "c.Update"}));
}

TEST_F(ObjectModel, AwakeAndEnableRunAtOnceStartBeforeFirstUpdate) {
    Make<Probe>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(ObjectModel, InactiveObjectWakesWhenActivated) {
    GameObject* go = GameObject::Create("x");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    // No WakeScope is needed here: the object is inactive, so Awake waits for SetActive(true) and
    // finds the id set.
    p->id = "x";
    world.Frame();
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"x.Awake", "x.OnEnable", "x.Start", "x.Update"}));
}

TEST_F(ObjectModel, DestroyIsDeferredDestroyImmediateIsNotButMemoryLivesToFrameEnd) {
    Probe* a = Make<Probe>("a");
    Ref<Probe> ra(a);
    world.Frame();
    calls.clear();
    Destroy(&a->gameObject());
    EXPECT_TRUE(ra);  // still alive until the end of the frame
    // After this frame the raw pointer a is not used again, as its memory may be gone; only the
    // Ref can still be asked.
    world.Frame();
    EXPECT_FALSE(ra);
    // a component pending destruction gets no further callbacks
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));

    Probe* b = Make<Probe>("b");
    Ref<Probe> rb(b);
    calls.clear();
    // Both callbacks run inside this call and the Ref dies with it, yet b itself may still be read
    // until the next frame ends.
    DestroyImmediate(&b->gameObject());
    EXPECT_FALSE(rb);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(b->id, "b");  // memory still valid in this frame
    world.Frame();
    EXPECT_EQ(Only(".Update"), std::vector<std::string>{});
}

TEST_F(ObjectModel, DeadRefThrowsAndComparesAsNull) {
    Probe* a = Make<Probe>("a");
    Ref<Probe> r(a);
    DestroyImmediate(&a->gameObject());
    EXPECT_TRUE(r == nullptr);
    // The arrow throws on a dead target, while Get and the comparison with nullptr just report it,
    // so those are the ways to test first.
    EXPECT_THROW((void)r->id, DeadObject);
    EXPECT_EQ(r.Get(), nullptr);
}

TEST_F(ObjectModel, ExceptionInCallbackIsLoggedWithObjectNameAndOthersRun) {
    LogCapture log;
    GameObject* go = GameObject::Create("Bomb");
    auto* t = go->AddComponent<Thrower>();
    // Made after the bomb, so in each pass its Update comes behind the one that throws; two
    // entries show that the pass went on both times.
    Make<Probe>("after");
    world.Frames(2);
    EXPECT_EQ(t->updates, 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "'Bomb'"));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(Only(".Update").size(), 2u);
}

TEST_F(ObjectModel, ReparentKeepsWorldPose) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetEulerAngles({0, 90, 0});
    GameObject* child = GameObject::Create("c");
    child->transform().SetPosition({1, 2, 3});
    // With true the world pose stays and the local one is recomputed: the offset (-9, 2, 3) from
    // the parent has its turn undone and is halved for the scale of 2. Reading it back multiplies
    // again, hence the tolerances.
    child->transform().SetParent(&parent->transform(), true);
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_EQ(parent->transform().childCount(), 1);
    EXPECT_EQ(parent->transform().GetChild(0), &child->transform());
    Vector3 e = parent->transform().eulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3);
    parent->transform().SetEulerAngles({0, -90, 0});
    EXPECT_NEAR(parent->transform().eulerAngles().y, 270, 1e-3);  // read in [0, 360)
}

TEST_F(ObjectModel, OwnerBoundSubscriptionEndsWithOwner) {
    Event<int> hub;
    Probe* a = Make<Probe>("a");
    int seen = 0;
    hub.Subscribe(a, [&](int v) { seen += v; });
    hub.Raise(1);
    DestroyImmediate(&a->gameObject());
    hub.Raise(10);
    // A handler still bound after its owner's death would have made this 11.
    EXPECT_EQ(seen, 1);
}

TEST_F(ObjectModel, SingleLoadDestroysSceneObjectsButKeepsDontDestroyOnLoad) {
    SceneManager::RegisterScene("One", 0, [] { GameObject::Create("inOne"); });
    SceneManager::RegisterScene("Two", 1, [] { GameObject::Create("inTwo"); });
    SceneManager::LoadSceneNow("One");
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    Ref<GameObject> inOne(GameObject::Find("inOne"));
    // Stops the test if the object was never found: an empty Ref would pass the later check for a
    // dead one without proving anything.
    ASSERT_TRUE(inOne);
    SceneManager::LoadScene(1);
    EXPECT_TRUE(inOne);  // loads happen at the end of the frame
    world.Frame();
    EXPECT_FALSE(inOne);
    EXPECT_TRUE(GameObject::Find("kept"));
    EXPECT_TRUE(GameObject::Find("inTwo"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
}

TEST_F(ObjectModel, AdditiveAsyncLoadFinishesOnALaterFrame) {
    SceneManager::RegisterScene("Main", 0, [] {});
    SceneManager::RegisterScene("Extra", 1, [] { GameObject::Create("extra"); });
    SceneManager::LoadSceneNow("Main");
    auto op = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    EXPECT_FALSE(op->isDone);
    // Two frames are allowed; which of them completes the load is left open.
    world.Frames(2);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
}

TEST_F(ObjectModel, TemplateInstantiatesAwakeAfterBuildAndPrototypeStaysInactive) {
    Template t("Thing", [] {
        GameObject* go = GameObject::Create("Thing");
        auto* p = go->AddComponent<Probe>();
        p->id = "thing";  // set before Awake
        return go;
    });
    GameObject* go = Instantiate(t, Vector3{1, 2, 3}, Quaternion::Identity());
    EXPECT_EQ(calls.front(), "thing.Awake");
    EXPECT_NEAR(go->transform().position().y, 2, 1e-5);
    calls.clear();
    GameObject* proto = t.Prototype();
    EXPECT_FALSE(proto->activeInHierarchy());
    // The builder's result is kept, so asking twice gives one prototype. Its probe logs nothing,
    // as it has not been woken.
    EXPECT_EQ(t.Prototype(), proto);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 1u);  // prototypes are not found
}

TEST_F(ObjectModel, UsingADeadRefInACallbackIsALoggedErrorNotACrash) {
    struct User : Component {
        Ref<Probe> target;
        int after = 0;
        void Update() override {
            // Throws before the write and before the counter, so after stays 0. The component is
            // still called in the next frame, which makes two errors in two frames.
            target->id = "x";
            ++after;
        }
    };
    LogCapture log;
    Probe* p = Make<Probe>("gone");
    auto* u = GameObject::Create("User")->AddComponent<User>();
    u->target = p;
    DestroyImmediate(&p->gameObject());
    world.Frames(2);
    EXPECT_EQ(u->after, 0);
    EXPECT_EQ(log.CountType(LogType::Error), 2);
    EXPECT_TRUE(log.Contains("'User'"));
}

// Destroy takes the subtree as it stands when the frame ends: a child taken out before then lives
// on fully, with its updates, triggers and delayed calls; one put in goes with the rest.
TEST_F(ObjectModel, ADestroyedSubtreeIsTheOneAtTheEndOfTheFrame) {
    struct Toucher : Probe {
        int touches = 0;
        int rings = 0;
        void Awake() override {
            // The base call keeps the Awake entry in the list. Binding here means "Ring" is known
            // once Make returns, before Invoke asks for it by name.
            Probe::Awake();
            BindMethod("Ring", [this] { ++rings; });
        }
        void OnTriggerEnter(Collider&) override { ++touches; }
    };
    auto boxAt = [](GameObject* go, Vector3 p) {
        go->transform().SetPosition(p);
        go->AddComponent<BoxCollider>()->SetIsTrigger(true);
    };
    GameObject* doomed = GameObject::Create("doomed");
    Ref<GameObject> doomedRef(doomed);
    Toucher* out = Make<Toucher>("out");
    Probe* stays = Make<Probe>("stays");
    Probe* in = Make<Probe>("in");
    out->transform().SetParent(&doomed->transform());
    stays->transform().SetParent(&doomed->transform());
    boxAt(&out->gameObject(), {50, 0, 0});
    boxAt(GameObject::Create("wall"), {50, 0, 5});
    // Queued before the parent is destroyed; the count of 1 at the end shows that the call was
    // neither lost nor repeated by the move.
    out->Invoke("Ring", 0.05f);
    world.Frame();
    calls.clear();

    Destroy(doomed);
    out->transform().SetParent(nullptr);
    in->transform().SetParent(&doomed->transform());
    world.Frame();
    // The probe moved in after Destroy gets no Update either: membership in the doomed subtree
    // counts at once, not only at the end of the frame.
    EXPECT_EQ(Only(".Update"), (std::vector<std::string>{"out.Update"}));
    EXPECT_EQ(Only(".OnDestroy"), (std::vector<std::string>{"stays.OnDestroy", "in.OnDestroy"}));
    EXPECT_FALSE(doomedRef);
    ASSERT_TRUE(Ref<Toucher>(out));
    EXPECT_FALSE(out->Engine().pendingDestroy);

    // Puts the box right onto the wall's, 5 units from where it was. They go on overlapping for
    // four frames, but entering counts once.
    out->transform().SetPosition({50, 0, 5});
    world.Frames(4);
    EXPECT_EQ(out->touches, 1);
    EXPECT_EQ(out->rings, 1);
    // One update from the frame that destroyed the others, plus four since: the list was not
    // cleared in between.
    EXPECT_EQ(Only(".Update").size(), 5u);
}
