/*
 * Checks that an animation event skips a component destroyed by an earlier receiver of the same
 * event. Two listeners on one object bind the same method name, the first destroys the second from
 * its handler, and a shared list records who was called. Both ways of destroying are tried, each
 * in a new world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Shared by both cases, so each one clears it before it starts.
std::vector<std::string> heard;

struct Listener : Component {
    std::string id;
    std::function<void()> onHit;
    void Awake() override {
        BindMethod("Hit", [this] {
            heard.push_back(id);
            if (onHit) onHit();
        });
    }
};

}  // namespace

TEST(AnimEventReceivers, AnEventReachesNoReceiverThatAnEarlierReceiverDestroyed) {
    struct Case {
        const char* name;
        bool immediate;
    };
    for (Case c : {Case{"destroyed at the end of the frame", false}, Case{"destroyed at once", true}}) {
        engine::testing::World world;
        heard.clear();
        AnimatorController controller{"Hitter"};
        // An event at time 0 runs on entering the state, so two frames are enough.
        controller.AddState("Swing", 1.0f).AddEvent(0.0f, "Hit");
        GameObject* go = GameObject::Create("hitter");
        // The order of adding matters: the first listener must be called before the one it
        // destroys.
        Listener* first = go->AddComponent<Listener>();
        Listener* second = go->AddComponent<Listener>();
        first->id = "first";
        second->id = "second";
        first->onHit = [second, immediate = c.immediate] {
            if (immediate)
                DestroyImmediate(second);
            else
                Destroy(second);
        };
        Animator* animator = go->AddComponent<Animator>();
        animator->SetController(&controller);
        world.Frames(2);
        // Memory lives until the end of the frame, but a dead or pending component gets no callbacks.
        EXPECT_EQ(heard, std::vector<std::string>{"first"}) << c.name;
    }
}
