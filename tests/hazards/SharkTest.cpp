/*
 * Drives one shark through its cycle of surfacing, staying up and diving, and checks how the
 * frog's position interrupts that cycle. The shark's bite collider is off while it is down and
 * doubles as the sign that it is up; a separate sight collider turns its head toward the frog.
 * Place() builds the scene with the frog out of range, Surface() waits for the shark, and FrogAt()
 * then moves the frog into sight, into reach or away. Bites, damage and sounds are read through
 * the shared fixture. Waiting times are random within ranges, so the tests check bounds and not
 * exact moments.
 */
#include "src/hazards/Shark.h"

#include "HazardsFixture.h"
#include "engine/physics/Collider.h"
#include "src/hazards/SharkBiteAnimationEvent.h"
#include "src/hazards/SharkLookAt.h"

namespace hazards_test {
namespace {

constexpr float LaneX = 5;
// Tolerance in seconds for timings that are only seen once per frame; 0.05 s is three frames at 60
// per second.
constexpr float Slack = 0.05f;

class SharkTest : public HazardTest {
protected:
    // A shark under the platforms of the static lane at x 5; the frog waits far off.
    void Place(const std::set<int>& cells) {
        frog = MakeFrog({LaneX, -0.12f, 40});
        MakeLives();
        GameObject* platforms = GameObject::Create("Platforms");
        platforms->transform().SetPosition({LaneX, 0, 0});
        // The shark's position is local to the platforms object, so its local x of 0 is x 5 in the
        // world, and its cell is the local z.
        shark = Spawn<Shark>("Shark", {0, -0.3f, 0}, &platforms->transform());
        look = shark->sharkLookAt.Get();
        // Setup() comes last because it hands over the free cells and starts the behaviour the
        // tests time.
        shark->Setup(cells);
    }
    bool BiteOn() { return shark->collider->enabled(); }
    bool SightOn() { return look->collider->enabled(); }
    engine::Animator* Anim() { return shark->animator.Get(); }
    // Surfaces the shark; false if it does not come up in time.
    bool Surface() { return StepUntil([&] { return BiteOn(); }, 5) >= 0; }
    // The two frames let physics notice that the frog has entered or left the shark's colliders;
    // without them the flags would still show the old position.
    void FrogAt(float z) {
        frog->transform().SetPosition({LaneX, -0.12f, z});
        W().Frames(2);
    }

    PlayerHop* frog = nullptr;
    Shark* shark = nullptr;
    SharkLookAt* look = nullptr;
};

TEST_F(SharkTest, SurfacesAtAFreeCellStaysUpThenDivesAndComesBack) {
    Place({2});
    EXPECT_FLOAT_EQ(shark->transform().localPosition().z, 2);
    EXPECT_FLOAT_EQ(shark->transform().localPosition().y, -0.3f);
    EXPECT_FALSE(BiteOn());
    EXPECT_FALSE(SightOn());

    // The limits passed to StepUntil() lie above the allowed maximum, here 4 against 3.05. A shark
    // that is slightly late then fails the upper bound with its real time, and not with -1.
    const float in = StepUntil([&] { return Took(Anim(), "In"); }, 4);
    EXPECT_GE(in, 1 - Slack);
    EXPECT_LE(in, 3 + Slack);
    EXPECT_FALSE(BiteOn());
    // The colliders come on one second after the surfacing animation starts. On the dive it is the
    // other way round: they are off as soon as the animation starts, so a diving shark cannot
    // bite.
    const float up = StepUntil([&] { return BiteOn(); }, 2);
    EXPECT_NEAR(up, 1, Slack);
    EXPECT_TRUE(SightOn());

    const float out = StepUntil([&] { return Took(Anim(), "Out"); }, 16);
    EXPECT_GE(out, 10 - Slack);
    EXPECT_LE(out, 15 + Slack);
    EXPECT_FALSE(BiteOn());
    EXPECT_FALSE(SightOn());

    // Down 3 s, then 2 to 6 s before it surfaces again; a single free cell is always the one.
    const float again = StepUntil([&] { return Took(Anim(), "In"); }, 10);
    EXPECT_GE(again, 5 - Slack);
    EXPECT_LE(again, 9 + Slack);
    EXPECT_FLOAT_EQ(shark->transform().localPosition().z, 2);
    EXPECT_FLOAT_EQ(shark->transform().position().x, LaneX);
}

TEST_F(SharkTest, SurfacesOnlyAtTheCellsItWasGiven) {
    Place({-3, 1, 4});
    std::set<int> seen;
    for (int i = 0; i < 12; ++i) {
        seen.insert(engine::Mathf::RoundToInt(shark->transform().localPosition().z));
        ASSERT_GE(StepUntil([&] { return Took(Anim(), "Out"); }, 40), 0);
        // The shark stays down for 3 s after the dive starts, so at 3.1 s the next round reads its
        // cell before it surfaces again.
        W().Seconds(3.1f);
    }
    EXPECT_TRUE(std::includes(std::set<int>{-3, 1, 4}.begin(), std::set<int>{-3, 1, 4}.end(), seen.begin(), seen.end()));
    // Without this, a shark that stays at its first cell for all twelve rounds would pass.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(SharkTest, WatchingTheFrogPutsTheDiveOff) {
    Place({0});
    ASSERT_TRUE(Surface());
    FrogAt(2);  // in sight, out of bite reach
    EXPECT_TRUE(look->isLooking);
    EXPECT_FALSE(shark->PlayerInRange());
    EXPECT_TRUE(look->animator->GetBool("SeePlayer"));

    // The head turns to the frog, level.
    frog->transform().SetPosition({LaneX + 1, 0.5f, 2});
    W().Frame();
    // The frog is 1 to the side, 2 ahead and 0.5 up. Height is ignored, so the direction is (1, 0,
    // 2) divided by its length, the root of 5: about 0.447 and 0.894.
    const Vector3 f = look->transform().forward();
    EXPECT_NEAR(f.x, 1 / std::sqrt(5.0f), 1e-3f);
    EXPECT_NEAR(f.y, 0, 1e-5f);
    EXPECT_NEAR(f.z, 2 / std::sqrt(5.0f), 1e-3f);

    // 20 s is longer than the 15 s a shark stays up at most, so it would have dived by now if it
    // were not watching.
    W().Seconds(20);
    EXPECT_FALSE(Anim()->GetBool("Out"));
    EXPECT_TRUE(BiteOn());

    FrogAt(40);
    EXPECT_FALSE(look->isLooking);
    EXPECT_FALSE(look->animator->GetBool("SeePlayer"));
    const float out = StepUntil([&] { return Took(Anim(), "Out"); }, 16);
    EXPECT_GE(out, 0);
    EXPECT_LE(out, 15 + Slack);
}

TEST_F(SharkTest, BitesWhileTheFrogStaysInReachAndHurtsOnlyInReach) {
    MakeAudio();
    Place({0});
    ASSERT_TRUE(Surface());
    // Cleared so that the message found below comes from this approach and not from the set-up.
    log.Clear();
    FrogAt(1);
    EXPECT_TRUE(log.Contains("ENTERED DANGER"));
    EXPECT_TRUE(shark->PlayerInRange());
    EXPECT_TRUE(shark->IsBiting());
    EXPECT_TRUE(Took(Anim(), "bite"));
    W().Seconds(shark->biteDelay + Slack);
    EXPECT_TRUE(Took(Anim(), "bite"));  // the next bite, the frog still there

    // The frog hops out between a bite and its hit: no damage, no sound, and the biting stops.
    FrogAt(40);
    EXPECT_TRUE(log.Contains("LEFT DANGER"));
    // Called directly, as if the animation reached its hit just after the frog left. Whether it
    // hurts is decided at this moment from PlayerInRange(), not from the start of the bite.
    shark->BiteEvent();
    W().Seconds(0.02f);
    EXPECT_EQ(LivesLost(), 0);
    EXPECT_EQ(Played("fx3"), 0);
    // The biting does not stop at once when the frog leaves; the current delay may run out first.
    EXPECT_GE(StepUntil([&] { return !shark->IsBiting(); }, shark->biteDelay + Slack), 0);

    // Back in reach, the bite animation's hit lands through the relay on the model.
    FrogAt(1);
    ASSERT_TRUE(shark->IsBiting());
    shark->animator->GetComponent<SharkBiteAnimationEvent>()->BiteEvent();
    // The sound is played within the call, while the life is taken slightly later, so only the
    // life needs the wait.
    EXPECT_EQ(Played("fx3"), 1);
    W().Seconds(0.02f);
    EXPECT_EQ(LivesLost(), 1);
    EXPECT_EQ(LastDamage(), "7");
    // The respawn takes the frog out of danger.
    EXPECT_FALSE(shark->PlayerInRange());
    EXPECT_GE(StepUntil([&] { return !shark->IsBiting(); }, shark->biteDelay + Slack), 0);
}

TEST_F(SharkTest, TaggedFrogCollidersAreNotBittenOrSeen) {
    Place({0});
    ASSERT_TRUE(Surface());
    // A second collider on the frog's layer, one cell from the shark, which is close enough to be
    // bitten if its tag did not rule it out.
    GameObject* part = MakeCollectible(PhysicsLayers::FrogLayer, {LaneX, 0, 1}, "FrogPart");
    part->SetTag("crocParent");
    W().Frames(2);
    EXPECT_FALSE(shark->PlayerInRange());
    EXPECT_FALSE(shark->IsBiting());
    EXPECT_TRUE(look->isLooking);  // the sight only skips "crocPrefab"

    FrogAt(1);
    ASSERT_TRUE(shark->PlayerInRange());
    // Leaving clears the reach whatever the tag.
    part->transform().SetPosition({LaneX, 0, 40});
    W().Frames(2);
    // The frog itself is still at z 1. The reach is a single flag and not a count of colliders, so
    // the tagged part's exit clears it for the frog too.
    EXPECT_FALSE(shark->PlayerInRange());

    FrogAt(40);
    GameObject* hidden = MakeCollectible(PhysicsLayers::FrogLayer, {LaneX, 0, 2}, "Croc");
    hidden->SetTag("crocPrefab");
    W().Frames(2);
    EXPECT_FALSE(look->isLooking);
}

TEST_F(SharkTest, ARespawnEndsTheBiteAndTheLookingATrampolineTheBite) {
    Place({0});
    ASSERT_TRUE(Surface());
    FrogAt(1);
    ASSERT_TRUE(shark->IsBiting());
    ASSERT_TRUE(look->isLooking);

    // Raised by hand, so the frog does not move: it still stands in reach, and only the event can
    // have cleared the flags.
    lives->OnRespawn.Raise();
    EXPECT_FALSE(shark->PlayerInRange());
    EXPECT_FALSE(look->isLooking);
    EXPECT_FALSE(look->animator->GetBool("SeePlayer"));
    shark->BiteEvent();
    W().Seconds(0.02f);
    EXPECT_EQ(LivesLost(), 0);
    EXPECT_GE(StepUntil([&] { return !shark->IsBiting(); }, shark->biteDelay + Slack), 0);

    // The flag is set on entering, so the frog has to leave and come back before it counts as in
    // reach again.
    FrogAt(40);
    FrogAt(1);
    ASSERT_TRUE(shark->PlayerInRange());
    frog->OnTrampoline.Raise();
    EXPECT_FALSE(shark->PlayerInRange());
}

TEST_F(SharkTest, ALaneWithoutFreeCellsKeepsItHidden) {
    Place({});
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no free cell"));
    // With a free cell the first surfacing starts after 3 s at the latest, so 8 s without one
    // shows that it is not merely late.
    W().Seconds(8);
    EXPECT_FALSE(Anim()->GetBool("In"));
    EXPECT_FALSE(BiteOn());
}

}  // namespace
}  // namespace hazards_test
