/*
 * Checks three hazards that act on contact: a train that runs along its lane, a trampoline that
 * throws the frog to another lane, and a volume that takes a life or ends the level. The frog is
 * moved by setting its position, and the next frames let physics report the contact. Lives,
 * sounds, log lines and haptic calls are then read through the shared fixture. Several tests wait
 * just short of or just past a known duration, so a change to a hazard's timing means
 * recalculating those waits.
 */
#include "HazardsFixture.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/physics/Collider.h"
#include "src/hazards/GameOverCollider.h"
#include "src/hazards/Train.h"
#include "src/hazards/Trampoline.h"
#include "src/ui/HapticsProvider.h"

namespace hazards_test {
namespace {

// The frog's height when it stands on the ground; used for placing it and for checking that it
// lands at the same height.
constexpr float FrogY = PlayerHop::RestHeight;

using TrainTest = HazardTest;

TEST_F(TrainTest, RunsAlongItsForwardAxisAndClearsCollectiblesButNotObstacles) {
    // From z -5 at speed 10 the train covers 15 in 1.5 s and ends near z 10. On the way it passes
    // the items at z -2, 0, 2 and 4 and the rock at 7.
    Train* train = Spawn<Train>("Train", {2, 0.42f, -5});
    train->SetTrainSpeed(10);
    std::vector<engine::Ref<GameObject>> items;
    float z = -2;
    for (int layer : {PhysicsLayers::MatchItemLayer, PhysicsLayers::HeartLayer, PhysicsLayers::CoinLayer,
                      PhysicsLayers::StarLayer}) {
        items.emplace_back(MakeCollectible(layer, {2, 0.5f, z}));
        z += 2;
    }
    engine::Ref<GameObject> rock = MakeObstacle({2, 0, 7});
    // Level with the train's path but one lane over in x, which shows that the clearing does not
    // reach sideways.
    engine::Ref<GameObject> nextLane = MakeCollectible(PhysicsLayers::CoinLayer, {3, 0.5f, 0});

    W().Seconds(1.5f);
    EXPECT_NEAR(train->transform().position().z, 10, 0.5f);
    // A Ref turns false once its object is destroyed, so the items can be checked here without
    // touching freed memory.
    for (auto& item : items) EXPECT_FALSE(item) << "a collectible in the train's way survived";
    EXPECT_TRUE(rock);
    EXPECT_TRUE(nextLane);
}

TEST_F(TrainTest, ATurnedTrainRunsTowardNegativeZ) {
    Train* train = Spawn<Train>("Train", {2, 0.42f, 30});
    // A half turn about y points forward to -z, so at speed 12 the train goes from 30 to 18 in one
    // second.
    train->transform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    train->SetTrainSpeed(12);
    W().Seconds(1);
    EXPECT_NEAR(train->transform().position().z, 18, 0.5f);
    EXPECT_NEAR(train->transform().position().x, 2, 1e-4f);
}

TEST_F(TrainTest, HitsTheFrogOnce) {
    PlayerHop* frog = MakeFrog({2, FrogY, 0});
    MakeLives();
    W().Frame();
    // The frog comes back ahead of the train, so the train passes it again.
    lives->respawnPos = {2, FrogY, 8};
    Train* train = Spawn<Train>("Train", {2, 0.42f, -5});
    train->SetTrainSpeed(10);
    EXPECT_GE(StepUntil([&] { return LivesLost() > 0; }, 1), 0);
    EXPECT_EQ(LastDamage(), "5");
    EXPECT_TRUE(log.Contains("ELEPHANT"));
    // The train turns its own collider off after the hit. This is what lets it pass the respawned
    // frog at z 8 without a second one.
    EXPECT_FALSE(train->trainCollider->enabled());

    W().Seconds(1.5f);
    // Proves that the train has gone past z 8, since otherwise the unchanged count would say
    // nothing. The frog's collider is checked too, because a frog without one could not be hit.
    ASSERT_GT(train->transform().position().z, 10);
    EXPECT_TRUE(frog->playerCollider->enabled());
    EXPECT_EQ(LivesLost(), 1);
}

// A throw has two stages: the contact raises OnTrampoline while the hop onto the pad is still
// finishing, and the flight starts after that. The event is raised again on landing, so a complete
// throw adds 2 to trampolineRaises.
class TrampolineTest : public HazardTest {
protected:
    void SetUp() override {
        HazardTest::SetUp();
        MakeAudio();
        // The frog starts in the trampoline's lane but six cells away, so nothing is launched
        // before a test calls HopOn().
        frog = MakeFrog({3, FrogY, 8});
        frog->blockMove = false;  // the level is on
        MakeLives();
        trampoline = Spawn<Trampoline>("Trampoline", {3, 0.25f, 2});
        trampoline->SetTargetLaneIndex(7);
        // A flight of exactly one second makes the waits in the tests easy to follow.
        trampoline->jumpDuration = 1;
        frog->OnTrampoline.Subscribe([this] { ++trampolineRaises; });
        W().Frame();
        // This flag is static and outlives the test, so TearDown() sets it back to false.
        Brio::Haptics::HapticsProvider::haptic = true;
    }
    void TearDown() override {
        Brio::Haptics::HapticsProvider::haptic = false;
        HazardTest::TearDown();
    }
    // The frog's hop onto the trampoline's cell, up to the physics step that meets it.
    void HopOn() {
        // The counter keeps growing over a test, so the wait compares it with its value before
        // this hop. A failed assertion here leaves only this helper; the calling test runs on.
        const int before = trampolineRaises;
        frog->transform().SetPosition({3, FrogY, 2});
        ASSERT_GE(StepUntil([&] { return trampolineRaises > before; }, 0.1f), 0);
    }
    engine::GameObject& Trail() { return *frog->trampolineTrail; }

    PlayerHop* frog = nullptr;
    Trampoline* trampoline = nullptr;
    int trampolineRaises = 0;
};

TEST_F(TrampolineTest, ThrowsTheFrogToItsTargetLaneShieldedAndWithoutControl) {
    HopOn();
    EXPECT_EQ(trampolineRaises, 1);
    // At the contact only the event has happened. Control, sound and haptics wait for the hop to
    // end.
    EXPECT_FALSE(frog->blockMove);  // the hop onto it is still finishing
    EXPECT_EQ(Played("fx13"), 0);
    EXPECT_TRUE(engine::RecordingHaptics::Current().Calls().empty());

    // The length of a hop plus one frame, so the flight has just begun when the checks run.
    W().Seconds(PlayerHop::HopTime + 1.0f / 60);
    EXPECT_TRUE(lives->isStared);
    EXPECT_TRUE(frog->blockMove);
    EXPECT_FALSE(frog->playerCollider->enabled());
    EXPECT_TRUE(Trail().activeSelf());
    EXPECT_TRUE(frog->frogAnimator->GetBool("Fly"));
    EXPECT_TRUE(trampoline->animator->GetBool("Jump"));
    EXPECT_EQ(Played("fx13"), 1);
    ASSERT_EQ(engine::RecordingHaptics::Current().Calls().size(), 1u);
    EXPECT_EQ(engine::RecordingHaptics::Current().Calls()[0].preset, engine::HapticPreset::HeavyImpact);

    // Halfway through the flight the frog must be well above the ground and somewhere between
    // lanes 3 and 7.
    W().Seconds(0.5f);
    const Vector3 mid = frog->transform().position();
    EXPECT_GT(mid.y, FrogY + 1);
    EXPECT_GT(mid.x, 3);
    EXPECT_LT(mid.x, 7);
    EXPECT_NEAR(frog->Model().forward().x, 1, 1e-3f);  // the model faces its landing

    // Together with the 0.5 s above this makes 1.05 s, just past the one-second flight. The z
    // stays 2 because a throw changes only the lane.
    W().Seconds(0.55f);
    const Vector3 landed = frog->transform().position();
    EXPECT_NEAR(landed.x, 7, 1e-4f);
    EXPECT_NEAR(landed.y, FrogY, 1e-4f);
    EXPECT_NEAR(landed.z, 2, 1e-4f);
    EXPECT_FALSE(lives->isStared);
    EXPECT_FALSE(frog->blockMove);
    EXPECT_TRUE(frog->playerCollider->enabled());
    EXPECT_FALSE(frog->frogAnimator->GetBool("Fly"));
    EXPECT_EQ(trampolineRaises, 2);
    EXPECT_EQ(LivesLost(), 0);

    // The trail goes a second after the landing.
    EXPECT_TRUE(Trail().activeSelf());
    W().Seconds(1.05f);
    EXPECT_FALSE(Trail().activeSelf());
}

TEST_F(TrampolineTest, DamageDuringTheFlightCostsNothing) {
    HopOn();
    W().Seconds(0.3f);
    ASSERT_TRUE(lives->isStared);
    // The damage routine is started as another hazard would start it; being stared during the
    // flight is what must keep the life.
    lives->StartCoroutine(lives->DoDamage(4));
    W().Seconds(0.05f);
    EXPECT_EQ(LivesLost(), 0);
}

TEST_F(TrampolineTest, OtherContactsDoNothingAndEveryHopOnLaunchesAgain) {
    // The coin lies on the trampoline's cell, so it does touch it, but it is not on the frog's
    // layer.
    MakeCollectible(PhysicsLayers::CoinLayer, {3, 0, 2});
    W().Seconds(0.3f);
    EXPECT_EQ(trampolineRaises, 0);

    HopOn();
    W().Seconds(1.2f);
    ASSERT_NEAR(frog->transform().position().x, 7, 1e-4f);
    // The second throw goes from x 3 down to 0, so this also covers a target on the lower side.
    trampoline->SetTargetLaneIndex(0);
    HopOn();
    W().Seconds(1.2f);
    EXPECT_NEAR(frog->transform().position().x, 0, 1e-4f);
    // Two throws with two raises each, at the contact and at the landing.
    EXPECT_EQ(trampolineRaises, 4);
}

TEST_F(TrampolineTest, TheLandingFreesTheFrogWhenTheTrampolineIsGone) {
    HopOn();
    W().Seconds(0.2f);
    // Destroyed while the frog is in the air. Control, collider and shield must still come back,
    // so the landing may not depend on the trampoline being there.
    engine::Destroy(&trampoline->gameObject());
    W().Seconds(1);
    EXPECT_FALSE(frog->blockMove);
    EXPECT_FALSE(lives->isStared);
    EXPECT_TRUE(frog->playerCollider->enabled());
}

class KillVolumeTest : public HazardTest {
protected:
    // The options are set after spawning but before any frame runs, so the volume has them by its
    // first contact.
    GameOverCollider* Volume(GameOverCollider::DamageOptions option, bool isEnemy = false) {
        auto* v = Spawn<GameOverCollider>("KillVolume", {0, 0, 10});
        v->damageOptions = option;
        v->isEnemy = isEnemy;
        return v;
    }
    // Two frames are enough for physics to report the frog inside the volume at z 10.
    void Into(PlayerHop* frog) {
        frog->transform().SetPosition({0, FrogY, 10});
        W().Frames(2);
    }
};

TEST_F(KillVolumeTest, ALoseLifeVolumeRestsTwoSecondsBetweenHits) {
    PlayerHop* frog = MakeFrog({0, FrogY, 0});
    MakeLives();
    GameOverCollider* volume = Volume(GameOverCollider::DamageOptions::LoseLife);
    W().Frame();
    Into(frog);
    W().Seconds(0.02f);
    EXPECT_EQ(LivesLost(), 1);
    EXPECT_EQ(LastDamage(), "4");
    // The volume rests by switching its collider off.
    EXPECT_FALSE(volume->collider->enabled());

    // Respawned and back inside within the two seconds: no second hit.
    W().Seconds(0.9f);
    // The frog can be hit again by now, so the missing second hit is due to the volume and not to
    // the frog's own protection.
    ASSERT_TRUE(frog->playerCollider->enabled());
    Into(frog);
    // About 1.5 s after the first hit, still within the rest; the 0.6 s that follow bring it to
    // about 2.1 s.
    W().Seconds(0.5f);
    EXPECT_EQ(LivesLost(), 1);

    // On again at two seconds, with the frog still inside: it hits again.
    W().Seconds(0.6f);
    EXPECT_EQ(LivesLost(), 2);
    EXPECT_FALSE(volume->collider->enabled());  // resting again
    EXPECT_FALSE(lives->lost);
}

TEST_F(KillVolumeTest, AGameOverVolumeEndsTheLevel) {
    PlayerHop* frog = MakeFrog({0, FrogY, 0});
    MakeLives();
    // Spawned without the helper so that the option keeps its default, which the next line pins to
    // GameOver.
    GameOverCollider* volume = Spawn<GameOverCollider>("KillVolume", {0, 0, 10});
    EXPECT_EQ(volume->damageOptions, GameOverCollider::DamageOptions::GameOver);
    W().Frame();
    Into(frog);
    EXPECT_TRUE(lives->lost);
    EXPECT_TRUE(log.Contains("LOSE TIME"));
    // The level is lost without a life being taken, and the volume does not go into its rest
    // either.
    EXPECT_EQ(LivesLost(), 0);
    EXPECT_TRUE(volume->collider->enabled());
}

TEST_F(KillVolumeTest, OnlyAnEnemyVolumeClearsCollectiblesAndNeverTheFrog) {
    for (bool isEnemy : {false, true}) {
        SCOPED_TRACE(isEnemy);
        // Both cases need a scene without the other's volume and items, so the world is renewed on
        // each pass.
        Fresh();
        PlayerHop* frog = MakeFrog({0, FrogY, 0});
        MakeLives();
        Volume(GameOverCollider::DamageOptions::LoseLife, isEnemy);
        engine::Ref<GameObject> item = MakeCollectible(PhysicsLayers::StarLayer, {0, 0, 10});
        engine::Ref<GameObject> rock = MakeObstacle({0, 0, 10.2f});
        W().Frames(2);
        // The item survives the plain volume and is gone after the enemy one. The rock overlaps
        // both and stays.
        EXPECT_EQ(static_cast<bool>(item), !isEnemy);
        EXPECT_TRUE(rock);

        Into(frog);
        W().Seconds(0.02f);
        EXPECT_EQ(LivesLost(), 1);
        EXPECT_TRUE(frog->gameObject().IsAlive());
    }
}

}  // namespace
}  // namespace hazards_test
