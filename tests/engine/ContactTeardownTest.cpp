/*
 * Checks who hears a trigger contact when the first side's callback changes one of the two
 * objects. Each case builds a fresh world with two overlapping triggers, gives the first a
 * reaction, runs one short frame and compares the shared list of callbacks with the expected
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Shared by both objects so that it shows the order between them; it has to be cleared before each
// case.
std::vector<std::string> heard;

struct Ear : Component {
    std::function<void(Collider&)> react;
    void OnTriggerEnter(Collider& other) override {
        // Written down before the reaction runs, so a side that switches itself off is still on
        // record as having heard the contact.
        heard.push_back(name() + " enter " + other.gameObject().name());
        if (react) react(other);
    }
};

// Bodies are created without being moved, so two of them lie on the same spot and their boxes
// overlap from the start.
Ear* Body(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<BoxCollider>()->SetIsTrigger(true);
    return go->AddComponent<Ear>();
}

}  // namespace

TEST(ContactTeardown, ASideTakenAwayByTheFirstSidesCallbackDoesNotHearTheContact) {
    using Heard = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(Ear& self, Collider& other)> react;
        Heard expected;
    };
    std::vector<Case> cases = {
        {"other object deactivated", [](Ear&, Collider& o) { o.gameObject().SetActive(false); }, {"frog enter coin"}},
        {"other collider disabled", [](Ear&, Collider& o) { o.SetEnabled(false); }, {"frog enter coin"}},
        // A side that hides itself on touch is still heard by the other.
        {"own object deactivated",
         [](Ear& self, Collider&) { self.gameObject().SetActive(false); },
         {"frog enter coin", "coin enter frog"}},
    };
    for (auto& c : cases) {
        engine::testing::World world;
        heard.clear();
        Ear* frog = Body("frog");  // made first, so it hears the contact first
        Body("coin");
        // The reaction refers to this case and this frog, both of which outlive the single frame
        // that calls it.
        frog->react = [frog, &c](Collider& other) { c.react(*frog, other); };
        world.Frames(1, 0.02f);
        EXPECT_EQ(heard, c.expected) << c.name;
    }
}
