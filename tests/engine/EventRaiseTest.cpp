// Raising runs a snapshot of the handlers kept with its room across raises: the rules of a raise
// (added handlers wait for the next one, removed ones are skipped, nested raises see their own
// list, the event may end inside its own raise) hold, and subscribing reuses pooled blocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Event.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {
struct Listener : Component {
    int heard = 0;
    void Hear(int) { ++heard; }
};
}  // namespace

TEST(EventRaise, AddsRemovesNestedRaisesAndAnEventEndedByItsOwnHandler) {
    Event<int> hub;
    std::vector<std::string> log;
    Subscription second;
    bool nested = false;
    hub.Subscribe([&](int v) {
        log.push_back("first " + std::to_string(v));
        if (v == 1) {
            hub.Unsubscribe(second);  // not yet reached: skipped in this raise
            hub.Subscribe([&](int w) { log.push_back("added " + std::to_string(w)); });
        }
        if (v == 2 && !nested) {
            nested = true;
            hub.Raise(3);  // sees the list as it is now, added handler included
        }
    });
    second = hub.Subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
    hub.Raise(1);
    EXPECT_EQ(log, std::vector<std::string>{"first 1"});
    log.clear();
    hub.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 2", "first 3", "added 3", "added 2"}));

    // An event owned by what its handler destroys finishes the raise on its snapshot.
    auto owned = std::make_unique<Event<>>();
    int after = 0;
    owned->Subscribe([&] { owned.reset(); });
    owned->Subscribe([&] { ++after; });
    owned->Raise();
    EXPECT_FALSE(owned);
    EXPECT_EQ(after, 1);
}

TEST(EventRaise, SubscriptionsComeFromThePoolOnceItIsWarm) {
    engine::testing::World world;
    auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
    Event<int> hub;
    auto cycle = [&] {
        std::vector<Subscription> subs;
        for (int i = 0; i < 50; ++i) subs.push_back(hub.Subscribe(listener, &Listener::Hear));
        for (int i = 0; i < 50; ++i) subs.push_back(hub.Subscribe([](int) {}));
        hub.Raise(1);
        for (auto& s : subs) hub.Unsubscribe(s);
    };
    cycle();
    const BlockPool::Counts warm = BlockPool::Stats();
    for (int i = 0; i < 3; ++i) cycle();
    EXPECT_EQ(listener->heard, 4 * 50);
    EXPECT_EQ(BlockPool::Stats().made, warm.made);
    EXPECT_GE(BlockPool::Stats().taken, warm.taken + 3 * 100);
    EXPECT_EQ(hub.Count(), 0u);
}
