/*
 * Drives the frog's hop by direct swipes, touches and keys, and checks where it lands, what it is
 * parented to and whether the landing is checked for damage. SetUp subscribes to OnJump, so the
 * tests count hops by the targets recorded there; a refused hop adds none. The frog starts at the
 * origin, and a test lays out the lanes, water and tiles it needs before it swipes. What the hop
 * meets on its way decides the outcome: a blocker stops it, a tile carries the frog, a ground lane
 * snaps it to the grid, and open water costs a life.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "tests/player/PlayerFixture.h"

using engine::Vector2;
using engine::Vector3;
using JumpDir = PlayerHop::JumpDir;

namespace {

class HopTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        hop->OnJump.Subscribe([this](Vector3 target) {
            jumps.push_back(target);
            jumpTimes.push_back(engine::Time::time());
        });
        // Lets the components start before the first swipe reaches them.
        world.Frame();
    }
    void Hop(Vector2 swipe) {
        hop->ProcessSwipe(swipe);
        // Longer than both the hop and the cooldown, so the next call is not swallowed and
        // positions can be compared at rest.
        world.Seconds(0.2f);
    }
    // Targets as OnJump passes them: local to the tile when the frog lands on one, so they can
    // differ from its world position.
    std::vector<Vector3> jumps;
    std::vector<float> jumpTimes;
};

}  // namespace

TEST_F(HopTest, SwipeDirectionPicksAxisYawAndRecordedDirection) {
    struct Case {
        // Screen x maps to minus z and screen y to plus x, and the larger part of the swipe picks
        // the axis. {5, 0} therefore steps z by -1 and is recorded as Left.
        Vector2 swipe;
        Vector3 step;
        float yaw;
        JumpDir dir;
    };
    const Case cases[] = {
        {{5, 0}, {0, 0, -1}, 180, JumpDir::Left},  // right on screen hops toward -z
        {{-5, 0}, {0, 0, 1}, 0, JumpDir::Right},
        {{3, 3}, {1, 0, 0}, 90, JumpDir::Up},  // a tie goes across the lanes
        {{0, -2}, {-1, 0, 0}, 270, JumpDir::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        // Read afresh for each case, because the frog goes on from where the last hop ended.
        const Vector3 before = FrogPos();
        const size_t jumpsBefore = jumps.size();
        Hop(c.swipe);
        ExpectNear(FrogPos(), before + c.step);
        EXPECT_NEAR(ModelYaw(), c.yaw, 0.01f);
        EXPECT_EQ(hop->jumpDir, c.dir);
        EXPECT_EQ(jumps.size(), jumpsBefore + 1);
        EXPECT_FALSE(hop->swipeCooldown);
    }
    const Vector3 before = FrogPos();
    // A swipe without length has no direction, so it must not even start the cooldown.
    hop->ProcessSwipe({0, 0});
    EXPECT_FALSE(hop->swipeCooldown);
    world.Seconds(0.2f);
    ExpectNear(FrogPos(), before);
}

TEST_F(HopTest, BlockerOnlyTurnsTheFrogAndStillStartsTheCooldown) {
    Blocker(1, 0);
    // The turtle stands well away from the hop and is set as the current platform by hand, so only
    // the hop's own code could clear it.
    auto* turtle = Tile({5, 0, 5}, RiverPlatform::PlatformType::Sinking, WaterLane(true));
    hop->turtlePlatform = turtle->riverPlatform.Get();
    hop->ProcessSwipe({0, 10});
    EXPECT_TRUE(hop->swipeCooldown);
    world.Seconds(0.2f);
    ExpectNear(FrogPos(), {0, PlayerHop::RestHeight, 0});
    EXPECT_NEAR(ModelYaw(), 90, 0.01f);
    EXPECT_TRUE(jumps.empty());
    EXPECT_FALSE(hop->swipeCooldown);
    // A refused hop leaves the frog on its turtle, so the turtle still knows to drown it.
    EXPECT_TRUE(hop->turtlePlatform == turtle->riverPlatform.Get());
}

TEST_F(HopTest, LayerOutsideTheThreeDoesNothingButCooldown) {
    // Without this bit the ray would pass through the item and the swipe would become a free hop.
    // With it the ray hits a layer that is no blocker, tile or ground lane.
    hop->raycastLayers = hop->raycastLayers | (1 << PhysicsLayers::MatchItemLayer);
    Box("Item", PhysicsLayers::MatchItemLayer, {1, 0, 0}, {0.5f, 0.5f, 0.5f}, {}, true);
    hop->ProcessSwipe({0, 10});
    EXPECT_TRUE(hop->swipeCooldown);
    world.Seconds(0.2f);
    ExpectNear(FrogPos(), {0, PlayerHop::RestHeight, 0});
    EXPECT_TRUE(jumps.empty());
}

TEST_F(HopTest, HopOntoLogTileRidesItSyncsTheLaneAndSkipsTheDamageCheck) {
    // Water lies under the log so that a damage check made by mistake would show up in the log and
    // in the lives.
    Water(1);
    RiverLaneManager* lane = WaterLane(false);
    PlatformTile* tile = Tile({1, 0, 0}, RiverPlatform::PlatformType::Moving, lane);
    engine::LogCapture log;
    Hop({0, 10});
    EXPECT_EQ(frogObject->transform().parent(), &tile->transform());
    ExpectNear(FrogPos(), {1, PlayerHop::RestHeight, 0});
    ASSERT_EQ(jumps.size(), 1u);
    ExpectNear(jumps[0], {0, PlayerHop::RestHeight, 0});  // in the tile's space
    EXPECT_TRUE(lane->isSlowed);
    // The hop remembers which lane it slowed, as it needs that to give the speed back when the
    // frog leaves.
    EXPECT_TRUE(hop->slowedLane == lane);
    EXPECT_FALSE(log.Contains("DAMAGE"));
    EXPECT_EQ(lives->CurrentLives(), 3);

    // Leaving the log across the lanes gives the lane its speed back.
    GroundLane(2);
    Hop({0, 10});
    EXPECT_FALSE(lane->isSlowed);
    EXPECT_TRUE(hop->slowedLane == nullptr);
    EXPECT_EQ(frogObject->transform().parent(), nullptr);
}

TEST_F(HopTest, SidewaysHopOntoTurtleRidesAndMarksIt) {
    RiverLaneManager* lane = WaterLane(true);
    // At z = -1, which is where a swipe to the right leads.
    PlatformTile* tile = Tile({0, 0, -1}, RiverPlatform::PlatformType::Sinking, lane);
    Hop({10, 0});
    EXPECT_EQ(frogObject->transform().parent(), &tile->transform());
    EXPECT_TRUE(hop->turtlePlatform == tile->riverPlatform.Get());
}

TEST_F(HopTest, DuringStarPowerATileIsAFreeHopWithTheDamageCheck) {
    Water(1);
    Tile({1, 0, 0}, RiverPlatform::PlatformType::Moving, WaterLane(false));
    // Star power changes two things: the tile no longer takes the frog as a child, and the landing
    // on water is checked but takes no life. The DAMAGE line is therefore expected together with 3
    // lives.
    lives->isStared = true;
    engine::LogCapture log;
    Hop({0, 10});
    EXPECT_EQ(frogObject->transform().parent(), nullptr);
    ExpectNear(FrogPos(), {1, PlayerHop::RestHeight, 0});
    EXPECT_TRUE(log.Contains("DAMAGE"));
    world.Seconds(0.1f);
    EXPECT_EQ(lives->CurrentLives(), 3);
    EXPECT_FALSE(hop->isRespawning);
}

TEST_F(HopTest, HopOntoGroundLaneSnapsZHalfToEven) {
    // Halves go to the even neighbour: 2.5 lands on 2 but 3.5 on 4, and the negative values mirror
    // that. Rounding halves away from zero would put 2.5 on 3.
    const float starts[] = {2.5f, 3.5f, -2.5f, -3.5f, 0.4f};
    const float landed[] = {2, 4, -2, -4, 0};
    GroundLane(1);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(starts[i]);
        frogObject->transform().SetPosition({0, PlayerHop::RestHeight, starts[i]});
        Hop({0, 10});
        ExpectNear(FrogPos(), {1, PlayerHop::RestHeight, landed[i]});
        Hop({0, -10});  // back to x = 0 over nothing
    }
}

TEST_F(HopTest, TrainLaneParentsTheFrogToItsBlockAndASidewaysHopKeepsIt) {
    RiverBorderLaneManager* lane = GroundLane(1);
    lane->isTrain = true;
    engine::GameObject* block = engine::GameObject::Create("Block");
    block->transform().SetPosition({1, 0, 0});
    // The block at x = 1 is the one the frog lands on, and it is the animator's transform that
    // becomes the parent.
    lane->laneAnimators.push_back(block->AddComponent<engine::Animator>());
    // Captures both hops, so the last check rules out a damage check on the way in as well.
    engine::LogCapture log;
    Hop({0, 10});
    EXPECT_EQ(frogObject->transform().parent(), &block->transform());
    EXPECT_TRUE(hop->trainBlock == &block->transform());
    EXPECT_TRUE(log.Contains("set train lane block"));

    // Sideways inside the train lane nothing is hit: the hop ends on the same block, unchecked.
    Hop({-10, 0});
    EXPECT_EQ(frogObject->transform().parent(), &block->transform());
    ExpectNear(FrogPos(), {1, PlayerHop::RestHeight, 1});
    EXPECT_FALSE(log.Contains("DAMAGE"));
}

TEST_F(HopTest, GroundLaneWithoutManagerStillHopsAndSaysSo) {
    // Built directly on the ground layer, so the ray hits a lane that has no manager to ask. The
    // hop must report the error and still finish.
    Box("BareGround", PhysicsLayers::GroundLaneLayer, {1, 0, 0}, {0.9f, 0.5f, 40}, {0, -0.25f, 0});
    engine::LogCapture log;
    Hop({0, 10});
    ExpectNear(FrogPos(), {1, PlayerHop::RestHeight, 0});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no RiverBorderLaneManager"));
}

TEST_F(HopTest, FreeHopOverWaterCostsALife) {
    Water(1);
    engine::LogCapture log;
    Hop({0, 10});
    EXPECT_TRUE(log.Contains("REGULAR JUMP CHECKING FOR DAMAGE"));
    EXPECT_TRUE(log.Contains("DAMAGE"));
    EXPECT_TRUE(hop->isRespawning);
    // One of the 3 lives is gone, and isRespawning is set at the same time.
    EXPECT_EQ(lives->CurrentLives(), 2);
}

TEST_F(HopTest, TouchSwipeAndTapRules) {
    // A release after a one-pixel move hops that way.
    world.TouchDown({540, 960});
    // The press, the move and the release each need a frame of their own to be seen as separate
    // phases.
    world.Frame();
    world.TouchMove({541, 960});
    world.Frame();
    world.TouchUp();
    world.Frames(15);
    ExpectNear(FrogPos(), {0, PlayerHop::RestHeight, -1});

    // A tap that does not move does nothing.
    world.Tap({540, 960});
    world.Frames(15);
    ExpectNear(FrogPos(), {0, PlayerHop::RestHeight, -1});

    // A long swipe fires before release, once.
    world.Swipe({540, 900}, {540, 1200}, 6);
    world.Frames(15);
    ExpectNear(FrogPos(), {1, PlayerHop::RestHeight, -1});
    // One from the one-pixel move and one from the long swipe; the tap and the release of the
    // swipe add none.
    EXPECT_EQ(jumps.size(), 2u);
}

TEST_F(HopTest, TouchInTheTopOrBottomTenthIgnoresTouchAndKeys) {
    for (float y : {100.0f, 1800.0f}) {
        world.TouchDown({540, y});
        // The key is held for as long as the touch is down, because a touch in these zones has to
        // shut out the keys too.
        world.PressKey(engine::KeyCode::UpArrow);
        world.Frames(3);
        world.TouchMove({900, y});
        world.Frames(3);
        world.TouchUp();
        world.Frame();
        // Let go right after the frame that handles the end of the touch; held on with no touch,
        // the key could hop and spoil the count.
        world.ReleaseKey(engine::KeyCode::UpArrow);
        world.Frames(10);
    }
    EXPECT_TRUE(jumps.empty());
    // The same key does hop once no touch is down, so the silence above came from the touch.
    world.Key(engine::KeyCode::UpArrow);
    world.Frames(10);
    EXPECT_EQ(jumps.size(), 1u);
}

TEST_F(HopTest, HeldTouchFiresAgainEveryQuarterSecond) {
    world.TouchDown({540, 900});
    world.Frame();
    // The finger moves once and then rests, so the later hops come from holding it and not from
    // new movement.
    world.TouchMove({540, 1100});
    world.Frame();
    world.Seconds(0.7f);  // fires at about 0, 0.27 and 0.53 s; each lands 0.1 s later
    EXPECT_EQ(jumps.size(), 3u);
    world.TouchUp();
    world.Frames(20);
    EXPECT_EQ(jumps.size(), 3u);  // the release of a fired swipe adds nothing
}

TEST_F(HopTest, HeldKeyHopsOncePerCooldownAndNeverTwiceInOneHop) {
    world.PressKey(engine::KeyCode::D);
    world.Seconds(0.5f);
    world.ReleaseKey(engine::KeyCode::D);
    world.Frames(15);
    EXPECT_GE(jumps.size(), 4u);
    // Hops must lie at least one hop length of 0.1 s apart; the small slack covers float rounding
    // in the times.
    for (size_t i = 1; i < jumpTimes.size(); ++i) EXPECT_GE(jumpTimes[i] - jumpTimes[i - 1], 0.1f - 1e-4f);
    // One unit of z per recorded hop: a hop cut short or started from halfway would leave the sum
    // off a whole step.
    ExpectNear(FrogPos(), {0, PlayerHop::RestHeight, -static_cast<float>(jumps.size())});

    // Two swipes inside one cooldown make one hop.
    jumps.clear();
    hop->ProcessSwipe({0, 10});
    // Falls inside the cooldown of the first swipe and is dropped, not kept for later.
    hop->ProcessSwipe({0, 10});
    world.Seconds(0.2f);
    EXPECT_EQ(jumps.size(), 1u);
}

TEST_F(HopTest, InputGatesStopEveryHop) {
    for (bool respawning : {false, true}) {
        // Just one gate is closed in each round, blockMove first and isRespawning second, so each
        // has to stop touch and keys alone.
        hop->blockMove = !respawning;
        hop->isRespawning = respawning;
        world.Key(engine::KeyCode::UpArrow, 5);
        world.Swipe({540, 900}, {540, 1200});
        world.Frames(10);
    }
    EXPECT_TRUE(jumps.empty());
}

TEST_F(HopTest, LogUnderFindsATileFarBelowButNotGround) {
    GroundLane(0);
    // A ground lane right under the frog does not count as a log.
    EXPECT_FALSE(hop->CheckLogUnder());

    frogObject->transform().SetPosition({3, PlayerHop::RestHeight, 0});
    RiverLaneManager* lane = WaterLane(false);
    PlatformTile* tile = Tile({3, -5, 0}, RiverPlatform::PlatformType::Moving, lane);
    EXPECT_TRUE(hop->CheckLogUnder());
    EXPECT_EQ(frogObject->transform().parent(), &tile->transform());
    EXPECT_TRUE(lane->isSlowed);
    world.Seconds(0.2f);
    ASSERT_EQ(jumps.size(), 1u);
    // The frog keeps its own height although the tile that is now its parent lies 5 below.
    ExpectNear(FrogPos(), {3, PlayerHop::RestHeight, 0});
}

TEST_F(HopTest, MoveTapRepeatsTheLastDirection) {
    // Set by hand, since MoveTap takes no swipe and reads its direction from here. Left leads to z
    // = -1, just as a swipe to the right does.
    hop->jumpDir = JumpDir::Left;
    hop->MoveTap();
    world.Seconds(0.2f);
    ExpectNear(FrogPos(), {0, PlayerHop::RestHeight, -1});
    EXPECT_EQ(hop->jumpDir, JumpDir::Left);
}
