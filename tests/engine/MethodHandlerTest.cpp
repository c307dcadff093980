#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

struct Listener : Component {
    std::vector<int> heard;
    int clicks = 0;
    void Hear(int value) { heard.push_back(value); }
    void Add(int a, int b) { heard.push_back(a + b); }
    void Clicked() { ++clicks; }
};

}  // namespace

// A method subscribed with its owner gets the event's arguments and, like an owned handler, is
// dropped when the owner goes: no call reaches a destroyed object.
TEST(MethodHandlerTest, AnOwnersMethodHearsTheEventUntilTheOwnerIsDestroyed) {
    engine::testing::World world;
    auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
    Event<int> one;
    Event<int, int> two;
    one.Subscribe(listener, &Listener::Hear);
    two.Subscribe(listener, &Listener::Add);
    one.Raise(3);
    two.Raise(4, 5);
    EXPECT_EQ(listener->heard, (std::vector<int>{3, 9}));
    DestroyImmediate(&listener->gameObject());
    one.Raise(1);
    two.Raise(1, 1);
    EXPECT_EQ(one.Count(), 0u);
    EXPECT_EQ(two.Count(), 0u);
}

TEST(MethodHandlerTest, AButtonCallsItsListenersMethodWhileTheListenerLives) {
    engine::testing::World world;
    auto* button = GameObject::Create("button")->AddComponent<Button>();
    auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
    const Subscription s = button->onClick.AddListener(listener, &Listener::Clicked);
    EXPECT_TRUE(s);
    button->Click();
    button->Click();
    EXPECT_EQ(listener->clicks, 2);
    button->onClick.RemoveListener(s);
    button->Click();
    EXPECT_EQ(listener->clicks, 2);
    button->onClick.AddListener(listener, &Listener::Clicked);
    DestroyImmediate(&listener->gameObject());
    EXPECT_TRUE(button->Click());  // no listener left to reach, and nothing fails
    EXPECT_EQ(button->onClick.RuntimeListenerCount(), 0u);
}
