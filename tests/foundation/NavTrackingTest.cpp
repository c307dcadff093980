/*
 * Moves a TrackableNavMeshAgent through the simulated world and checks when its start, changed and
 * complete callbacks run and which status goes with them. The fixture registers all three to
 * append a word to one list, so a comparison covers order as well as number. A test sets a
 * destination and then steps frames, since start and completion are reported from later frames and
 * not from the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/testing/World.h"
#include "src/foundation/NavMeshAgentExtensions.h"
#include "src/foundation/TrackableNavMeshAgent.h"

using namespace engine;
using namespace NavMeshCallbackSystem;

namespace {

class NavTracking : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Walker");
        agent = go->AddComponent<NavMeshAgent>();
        // Ten units per second lets the short routes end well within the two seconds the tests
        // wait, while a route of 50 units is still under way after a few frames.
        agent->speed = 10;
        tracker = go->AddComponent<TrackableNavMeshAgent>();
        // Each helper returns the tracker it was given, which lets the calls nest; the innermost
        // one registers first.
        NavMeshAgentExtensions::OnPathComplete(
            NavMeshAgentExtensions::OnPathChanged(
                NavMeshAgentExtensions::OnPathStart(tracker, [this] { calls.push_back("start"); }),
                [this] { calls.push_back("changed"); }),
            [this] { calls.push_back("complete"); });
    }
    engine::testing::World world;
    NavMeshAgent* agent = nullptr;
    TrackableNavMeshAgent* tracker = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(NavTracking, StartAndCompleteFireOnceEach) {
    ASSERT_TRUE(tracker->SetDestination({2, 0, 0}, false));
    // Read before a frame has run, while the path is still being worked out.
    EXPECT_EQ(tracker->Status(), NavMeshAgentStatus::CALCULATING_PATH);
    world.Seconds(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(tracker->Status(), NavMeshAgentStatus::PATH_FINISHED);
    // A callback is emptied once it has fired, so it must be registered again to hear about a
    // later path.
    EXPECT_FALSE(tracker->onPathStart);
    EXPECT_FALSE(tracker->onPathComplete);
    EXPECT_TRUE(tracker->onPathChanged);  // never fired, so still set
}

TEST_F(NavTracking, NewDestinationWhileMovingFiresChangedAndCanDropTheCompleteCallback) {
    tracker->SetDestination({50, 0, 0}, false);
    world.Frames(3);
    ASSERT_EQ(calls, (std::vector<std::string>{"start"}));
    // True drops the waiting complete callback: the walk still ends as finished, yet "complete" is
    // missing from the list.
    ASSERT_TRUE(tracker->SetDestination({0, 0, 1}, true));
    world.Seconds(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "changed"}));
    EXPECT_EQ(tracker->Status(), NavMeshAgentStatus::PATH_FINISHED);
}

TEST_F(NavTracking, RefusedDestinationKeepsTheStatusButStillReportsTheChange) {
    tracker->SetDestination({50, 0, 0}, false);
    world.Frames(3);
    // Disabling the agent makes it refuse the next destination. The status then stays that of the
    // old path, though the changed callback has run.
    agent->SetEnabled(false);
    LogCapture log;
    EXPECT_FALSE(tracker->SetDestination({1, 0, 0}, false));
    EXPECT_EQ(tracker->Status(), NavMeshAgentStatus::PATH_CALCULATED);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "changed"}));
    world.Frames(5);  // nothing while the agent is disabled
    EXPECT_EQ(calls.size(), 2u);
}

// Uses no fixture because the fixture would add an agent.
TEST(NavTrackingWithoutAgent, SetDestinationIsAnError) {
    engine::testing::World world;
    auto* tracker = GameObject::Create("Lonely")->AddComponent<TrackableNavMeshAgent>();
    LogCapture log;
    EXPECT_FALSE(tracker->SetDestination({1, 0, 0}, false));
    EXPECT_TRUE(log.Contains(LogType::Error, "has no navigation agent"));
    // The tracker's own frames must also get by without an agent.
    world.Frames(2);
}
