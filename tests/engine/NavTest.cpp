/*
 * Walks a NavMeshAgent through a test world and checks its path state, distance, speed and final
 * position. SetDestination only marks a path as pending; the next frame makes it ready and starts
 * the walk, so the tests run frames between setting a goal and reading progress.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Gives each test its own world and an agent at height 2 with speed 2 and stopping distance 0.5.
// The game object owns the agent, so the pointer is valid only while that object lives.
class Nav : public ::testing::Test {
protected:
    engine::testing::World world;
    NavMeshAgent* agent = nullptr;
    void SetUp() override {
        GameObject* go = GameObject::Create("walker");
        go->transform().SetPosition({0, 2, 0});
        agent = go->AddComponent<NavMeshAgent>();
        agent->speed = 2;
        agent->stoppingDistance = 0.5f;
    }
};

}  // namespace

TEST_F(Nav, AgentReportsPathPendingThenArrivesWithinItsStoppingDistance) {
    ASSERT_TRUE(agent->SetDestination({3, 0, 4}));  // 5 units away on the plane
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    // Infinity while the path is pending keeps a "close enough" check from passing before the walk
    // has begun.
    EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());

    world.Frame();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->velocity().Magnitude(), 2, 1e-3f);

    world.Seconds(1);
    float remaining = agent->remainingDistance();
    // One frame and one second at speed 2 have passed, leaving a little under 3 of the 5 units.
    EXPECT_NEAR(remaining, 5 - 2 * (1 + engine::testing::World::FrameTime), 0.05f);

    // Three seconds would cover 6 units, more than the 4.5 needed, so the agent must have stopped
    // by itself.
    world.Seconds(2);
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 1e-3f);
    EXPECT_GT(agent->remainingDistance(), agent->stoppingDistance - 1e-3f);  // stops at the distance, not past it
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    EXPECT_FLOAT_EQ(agent->transform().position().y, 2);  // height is kept

    // A new destination starts over.
    ASSERT_TRUE(agent->SetDestination({0, 0, 0}));
    EXPECT_TRUE(agent->pathPending());
}

TEST_F(Nav, AgentWithoutStoppingDistanceUsesUpItsPath) {
    agent->stoppingDistance = 0;
    agent->SetDestination({1, 0, 0});
    world.Seconds(1);
    // Reaching the point itself ends the path, and the remaining distance drops from infinity or a
    // length to 0.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);
    EXPECT_NEAR(agent->transform().position().x, 1, 1e-4f);
}

TEST_F(Nav, DisabledAgentOrBadPointRefusesTheDestination) {
    LogCapture log;
    EXPECT_FALSE(agent->SetDestination({std::nanf(""), 0, 0}));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
    EXPECT_FALSE(agent->pathPending());
    // One error for the NaN point and one for the disabled agent.
    EXPECT_EQ(log.CountType(LogType::Error), 2);

    // Disabled mid-walk: it stands still and reports no speed.
    agent->SetEnabled(true);
    agent->SetDestination({10, 0, 0});
    world.Frames(5);
    agent->SetEnabled(false);
    Vector3 at = agent->transform().position();
    world.Frames(5);
    EXPECT_EQ(agent->transform().position(), at);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
}
