/*
 * Takes a crab through its states by moving the frog and raising the frog's and the lives
 * manager's events. A full round goes from Sleep through Wake, Moving and Attack, then through
 * Stopping and FallAsleep back to Sleep. Two flags steer it: whether the frog is in the lane and
 * in sight, and whether it is in reach. Results are read from the state, the flags, the animator
 * triggers, the log and the lives lost. Place has to run first in each world, since it creates the
 * frog, lives manager and crab that the checks use.
 */
#include "src/hazards/Crab.h"

#include "HazardsFixture.h"
#include "src/hazards/CrabAttackEvent.h"

namespace hazards_test {
namespace {

using State = Crab::CrabStates;

class CrabTest : public HazardTest {
protected:
    // A crab of the lane at x 3, asleep in cell 0, with the frog and the lives manager in place.
    void Place(Vector3 frogAt, float laneX = 3) {
        // The crab is created last, when the frog and lives manager whose events it answers
        // already exist. The frame at the end lets them start before a test raises anything.
        frog = MakeFrog(frogAt);
        MakeLives();
        crab = Spawn<Crab>("Crab", {laneX, 0.1f, 0});
        crab->Setup(laneX);
        W().Frame();
    }
    engine::Animator* Anim() { return crab->animator.Get(); }

    PlayerHop* frog = nullptr;
    Crab* crab = nullptr;
};

TEST_F(CrabTest, WakesOnAHopIntoItsLaneInSightChasesAndStrikes) {
    Place({5, -0.12f, 3});
    EXPECT_EQ(crab->crabState(), State::Sleep);
    Hop(frog, {3, -0.12f, 3});
    EXPECT_EQ(crab->crabState(), State::Wake);
    EXPECT_TRUE(crab->PlayerInLane());
    EXPECT_TRUE(log.Contains("IS False"));
    EXPECT_TRUE(log.Contains("LAYER HIT20"));
    EXPECT_TRUE(log.Contains("Crab state changed: Wake"));
    EXPECT_TRUE(Took(Anim(), "WakeUp"));

    // Up after its wake-up, it walks toward the frog (larger z is "WalkLeft") until in reach.
    EXPECT_GE(StepUntil([&] { return crab->crabState() == State::Moving; }, 1), 0);
    W().Frames(3);
    EXPECT_GT(crab->transform().position().z, 0);
    EXPECT_EQ(crab->transform().position().x, 3);
    EXPECT_TRUE(Took(Anim(), "WalkLeft"));
    EXPECT_GE(StepUntil([&] { return crab->crabState() == State::Attack; }, 3), 0);
    EXPECT_TRUE(crab->playerInRange);
    EXPECT_TRUE(Took(Anim(), "AttackLeft"));

    // The attack animation's hit lands through the relay on the model.
    crab->animator->GetComponent<CrabAttackEvent>()->CrabHit();
    // A landed hit clears both flags at once, which sends the crab home instead of into another
    // swing. The lost life is read after a short step, and the count is still one when the crab
    // sleeps.
    EXPECT_FALSE(crab->playerInRange);
    EXPECT_FALSE(crab->PlayerInLane());
    W().Seconds(0.02f);
    EXPECT_EQ(LivesLost(), 1);
    EXPECT_EQ(LastDamage(), "8");

    // With both flags cleared it walks back onto a whole cell and falls asleep.
    EXPECT_GE(StepUntil([&] { return crab->crabState() == State::Sleep; }, 5), 0);
    const float z = crab->transform().localPosition().z;
    EXPECT_FLOAT_EQ(z, engine::Mathf::Round(z));
    EXPECT_EQ(LivesLost(), 1);
}

TEST_F(CrabTest, AHopOutsideTheLaneOrOutOfSightKeepsItAsleep) {
    struct Case {
        const char* name;
        Vector3 hop;
        bool obstacle;
        const char* logLine;
    };
    // The crab belongs to lane 3. An x of 3.6 rounds to 4 and so counts as outside, the rock at z
    // 1.5 stands between the crab at 0 and the frog at 3, and z 200 is in the lane but too far for
    // the sight line to find anything.
    for (const Case& c : {Case{"other lane", {4, -0.12f, 3}, false, "LEFT LANE"},
                          Case{"rounds to another lane", {3.6f, -0.12f, 3}, false, "LEFT LANE"},
                          Case{"behind an obstacle", {3, -0.12f, 3}, true, "LAYER HIT13"},
                          Case{"nothing on the sight line", {3, -0.12f, 200}, false, "IS False"}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        Place({5, -0.12f, 0});
        if (c.obstacle) MakeObstacle({3, 0, 1.5f});
        Hop(frog, c.hop);
        W().Frames(2);
        EXPECT_EQ(crab->crabState(), State::Sleep);
        EXPECT_FALSE(crab->PlayerInLane());
        EXPECT_TRUE(log.Contains(c.logLine));
    }
}

// Leaving the lane clears the verdict, but a blocked view inside the lane leaves it as it was. The
// test shows this for a kept true and then for a kept false.
TEST_F(CrabTest, AFailedSightTestKeepsTheLastLaneVerdict) {
    Place({5, -0.12f, 3});
    crab->wakeSpeed = 10;  // stays waking while the frog moves about
    Hop(frog, {3, -0.12f, 3});
    ASSERT_TRUE(crab->PlayerInLane());
    MakeObstacle({3, 0, 1.5f});
    Hop(frog, {3, -0.12f, 4});
    EXPECT_TRUE(crab->PlayerInLane());

    Hop(frog, {4, -0.12f, 4});
    EXPECT_FALSE(crab->PlayerInLane());
    // The frog is back in the lane behind the same rock, so the sight test fails again, and this
    // time the value kept is false.
    Hop(frog, {3, -0.12f, 4});
    EXPECT_FALSE(crab->PlayerInLane());
}

TEST_F(CrabTest, AFrogBackInSightWhileItFallsAsleepWakesItWhenTheSleepEnds) {
    Place({5, -0.12f, 3});
    // Works as a duration in seconds, making the fall into sleep long enough for a hop to happen
    // during it.
    crab->sleepSpeed = 2;
    Hop(frog, {3, -0.12f, 3});
    ASSERT_GE(StepUntil([&] { return crab->crabState() == State::Moving; }, 1), 0);
    Hop(frog, {4, -0.12f, 3});
    ASSERT_GE(StepUntil([&] { return crab->crabState() == State::FallAsleep; }, 2), 0);

    Hop(frog, {3, -0.12f, 3});
    EXPECT_TRUE(crab->PlayerInLane());
    EXPECT_EQ(crab->crabState(), State::FallAsleep);
    const float woke = StepUntil([&] { return crab->crabState() == State::Wake; }, 3);
    // The frog returns just after the two-second fall began, so the wake comes a little under two
    // seconds later. A crab that woke at once would fail the lower bound.
    EXPECT_GT(woke, 1.5f);
    EXPECT_LT(woke, 2.1f);
}

TEST_F(CrabTest, ARespawnOrATrampolineLosesTheFrog) {
    Place({5, -0.12f, 1});
    Hop(frog, {3, -0.12f, 1});
    ASSERT_GE(StepUntil([&] { return crab->crabState() == State::Attack; }, 2), 0);
    ASSERT_TRUE(crab->playerInRange);
    // Cleared so that the "LEFT LANE" found below comes from the respawn and not from an earlier
    // hop.
    log.Clear();

    // The frog has not moved and still stands in the crab's lane at x 3; the event alone clears
    // both flags.
    lives->OnRespawn.Raise();
    EXPECT_FALSE(crab->playerInRange);
    EXPECT_FALSE(crab->PlayerInLane());
    EXPECT_TRUE(log.Contains("LEFT LANE"));
    EXPECT_GE(StepUntil([&] { return crab->crabState() == State::Sleep; }, 5), 0);

    // The same through a trampoline take-off.
    Hop(frog, {3, -0.12f, 1});
    ASSERT_TRUE(crab->PlayerInLane());
    log.Clear();
    frog->OnTrampoline.Raise();
    EXPECT_FALSE(crab->PlayerInLane());
    EXPECT_TRUE(log.Contains("LEFT LANE"));
}

// In lane 3 a respawn reports the lane as left even with the frog standing there. In the lane at x
// 0 the same event passes the lane check and goes on to the sight test, which finds the frog at z
// 3 and wakes the crab.
TEST_F(CrabTest, OnTheLaneAtZeroARespawnRunsTheSightTest) {
    Place({0, -0.12f, 3}, 0);
    log.Clear();
    lives->OnRespawn.Raise();
    EXPECT_FALSE(log.Contains("LEFT LANE"));
    EXPECT_TRUE(log.Contains("IS False"));
    EXPECT_TRUE(crab->PlayerInLane());
    EXPECT_EQ(crab->crabState(), State::Wake);
}

TEST_F(CrabTest, WalkingBackGoesToTheNearestCellHalvesToEven) {
    struct Case {
        float z;
        float speed;
        float target;
        const char* walk;
    };
    // Halves go to the even cell: 2.5 to 2, 3.5 to 4 and -2.5 to -2. A target at larger z plays
    // "WalkLeft"; a smaller one, or a crab already on its cell as at 3, plays "WalkRight".
    for (const Case& c : {Case{2.5f, 1.5f, 2, "WalkRight"}, Case{3.5f, 1.5f, 4, "WalkLeft"},
                          Case{-2.5f, 1.5f, -2, "WalkLeft"}, Case{3, 1.5f, 3, "WalkRight"},
                          Case{2.5f, 0, 2, "WalkRight"}}) {
        SCOPED_TRACE(c.z);
        Fresh();
        Place({5, -0.12f, 0});
        crab->moveSpeed = c.speed;
        crab->transform().SetLocalPosition({3, 0.1f, c.z});
        // Started directly, so no frog is needed to bring the crab here. The coroutine runs to its
        // first wait at once, which is why the state can be checked without stepping a frame.
        crab->StartCoroutine(crab->IE_CrabStopping());
        EXPECT_EQ(crab->crabState(), State::Stopping);
        EXPECT_TRUE(crab->animator->GetBool(c.walk));
        const float took = StepUntil([&] { return crab->crabState() != State::Stopping; }, 2);
        EXPECT_GE(took, 0);
        // Half a cell at 1.5 units a second takes 0.33 seconds, plus 0.05 for frame steps. The
        // divisor is fixed and not c.speed, so the row with speed 0 must arrive just as quickly,
        // and nothing is divided by zero.
        EXPECT_LE(took, std::abs(c.target - c.z) / 1.5f + 0.05f);
        EXPECT_FLOAT_EQ(crab->transform().localPosition().z, c.target);
        EXPECT_EQ(crab->crabState(), State::FallAsleep);
    }
}

TEST_F(CrabTest, AHitAimedAtTheSideTheFrogLeftDoesNothing) {
    Place({5, -0.12f, 1});
    crab->attackSpeed = 5;  // one swing, held
    Hop(frog, {3, -0.12f, 1});
    ASSERT_GE(StepUntil([&] { return crab->crabState() == State::Attack; }, 2), 0);
    ASSERT_TRUE(Took(crab->animator.Get(), "AttackLeft"));

    // The frog steps to the crab's other side, still in reach, before the hit event.
    frog->transform().SetPosition({3, -0.12f, -1});
    W().Frames(2);
    ASSERT_TRUE(crab->playerInRange);
    // Called directly, in place of the animation's hit event. The swing was aimed left and the
    // frog is now on the right, so the hit costs no life and leaves the reach flag set, which
    // keeps the crab attacking.
    crab->OnCrabAttackDmg();
    EXPECT_TRUE(crab->playerInRange);
    W().Seconds(0.02f);
    EXPECT_EQ(LivesLost(), 0);

    // The next swing aims at the new side and lands.
    W().Seconds(5.1f);
    // The wait of 5.1 seconds outlasts the five-second swing, so a new one has begun and taken its
    // side from where the frog now stands.
    EXPECT_TRUE(Took(crab->animator.Get(), "AttackRight"));
    crab->OnCrabAttackDmg();
    W().Seconds(0.02f);
    EXPECT_EQ(LivesLost(), 1);
    EXPECT_EQ(LastDamage(), "8");
}

TEST_F(CrabTest, ACrabOutlivedByTheFrogIsNeverCalled) {
    Place({5, -0.12f, 3});
    // The frog and lives manager live on and raise their events after this. A listener left behind
    // would run on a destroyed crab, so the test looks for its wake message in the log and does
    // not touch the crab pointer again.
    engine::Destroy(&crab->gameObject());
    W().Frame();
    Hop(frog, {3, -0.12f, 3});
    lives->OnRespawn.Raise();
    frog->OnTrampoline.Raise();
    W().Frame();
    EXPECT_FALSE(log.Contains("Crab state changed: Wake"));
}

}  // namespace
}  // namespace hazards_test
