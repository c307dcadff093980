/*
 * Checks the animator's state machine: parameters, triggers, exit times, events, blends and the
 * passing of time. The fixture builds a small controller and puts an animator and a receiver on
 * one object; tests step the world or call Advance, then read the current state and the recorded
 * calls. Several tests add states to the controller while the animator is using it, but added
 * parameters need another SetController. The last test plays two animators side by side and
 * compares them after every frame.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

struct Receiver : Component {
    std::vector<std::string> calls;
    void Awake() override {
        // Events find methods by these bound names; a name that nothing on the object has bound is
        // logged as an error.
        BindMethod("BiteEvent", [this] { calls.push_back("BiteEvent@" + std::to_string(Time::FrameCount())); });
        BindMethod("Step", [this] { calls.push_back("Step"); });
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // Tests rely on this order and number: "Jump" is parameter 0, and there are five in all.
        controller.AddTrigger("Jump").AddTrigger("Land").AddBool("Tired").AddFloat("Speed", 1.5f).AddInt("Lives", 3);
        controller.AddState("Idle", 1.0f, true).AddTransition("Jump").WhenTrigger("Jump");
        AnimatorState& jump = controller.AddState("Jump", 0.5f);
        jump.AddTransition("Land").WhenTrigger("Jump");  // a second use of the same trigger
        // Exit times are fractions of the clip, so 1.0 here means after half a second.
        jump.AddTransition("Idle").ExitTime(1.0f);
        controller.AddState("Land", 0.25f).AddTransition("Idle").ExitTime(1.0f);
        // Spawn has no transitions of its own, so tests that enter it stay there until they ask
        // for something else.
        controller.AddState("Spawn", 1.0f);

        // All members are constructed before this body runs, so the world declared below already
        // exists when objects are created.
        GameObject* go = GameObject::Create("Frog");
        receiver = go->AddComponent<Receiver>();
        animator = go->AddComponent<Animator>();
        animator->SetController(&controller);
    }

    engine::testing::World world;
    AnimatorController controller{"Frog"};
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Lives"), 3);
    EXPECT_FALSE(animator->GetBool("Tired"));
    ASSERT_EQ(animator->parameterCount(), 5);
    EXPECT_EQ(animator->parameters()[0].name, "Jump");
    EXPECT_EQ(animator->parameters()[0].type, AnimatorControllerParameterType::Trigger);
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsConsumed) {
    animator->SetTrigger("Jump");
    // GetBool also reads triggers, which lets tests see whether one is still waiting.
    EXPECT_TRUE(animator->GetBool("Jump"));
    world.Frame();
    EXPECT_EQ(animator->currentStateName(), "Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));
    // Jump also leaves on "Jump"; the consumed trigger must not carry it on to Land.
    world.Frames(5);
    EXPECT_EQ(animator->currentStateName(), "Jump");
}

TEST_F(AnimatorTest, AnUnusedTriggerStaysSetUntilReset) {
    animator->SetTrigger("Land");  // nothing in Idle uses it
    world.Frames(3);
    EXPECT_TRUE(animator->GetBool("Land"));
    animator->ResetTrigger("Land");
    EXPECT_FALSE(animator->GetBool("Land"));
}

// The first trigger leads from Idle to Jump and the second from Jump to Land. The frame between
// them consumes the first, so the second is a new one.
TEST_F(AnimatorTest, TriggersSetInOneFrameEachFireTheirOwnTransition) {
    animator->SetTrigger("Jump");
    world.Frame();
    animator->SetTrigger("Jump");
    world.Frame();
    EXPECT_EQ(animator->currentStateName(), "Land");
}

TEST_F(AnimatorTest, ExitTimeLeavesANonLoopingStateWhenItsClipEnds) {
    animator->Play("Jump");
    world.Seconds(0.45f);
    EXPECT_EQ(animator->currentStateName(), "Jump");
    world.Seconds(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST(AnimatorExitTime, ALoopingStateOpensItsExitOncePerPlay) {
    engine::testing::World world;
    AnimatorController c;
    c.AddBool("Tired");
    // Both must hold: the clip passes its halfway point and "Tired" is set.
    c.AddState("Walk", 1.0f, true).AddTransition("Rest").ExitTime(0.5f).When(AnimatorConditionMode::If, "Tired");
    c.AddState("Rest");
    Animator* a = GameObject::Create("Walker")->AddComponent<Animator>();
    a->SetController(&c);

    // The exit at 0.5 s is a moment, not a gate that stays open. Setting "Tired" at 0.7 s
    // therefore has to wait for the next play of the clip.
    world.Seconds(0.7f);  // past this play's exit while not tired
    a->SetBool("Tired", true);
    world.Seconds(0.7f);  // 1.4 s: the next exit is at 1.5 s
    EXPECT_EQ(a->currentStateName(), "Walk");
    // 1.55 s in total, just past the exit of the second play.
    world.Seconds(0.15f);
    EXPECT_EQ(a->currentStateName(), "Rest");
}

TEST(AnimatorExitTime, ATransitionWithNeitherConditionNorExitTimeNeverFires) {
    engine::testing::World world;
    AnimatorController c;
    c.AddState("A").AddTransition("B");
    c.AddState("B");
    Animator* a = GameObject::Create("A")->AddComponent<Animator>();
    a->SetController(&c);
    world.Frames(90);
    EXPECT_EQ(a->currentStateName(), "A");
}

TEST_F(AnimatorTest, AnEventCallsTheNamedMethodOnTheAnimatorsObject) {
    controller.AddState("Bite", 1.0f).AddEvent(0.5f, "BiteEvent");
    GameObject* other = GameObject::Create("Bystander");
    // Binds the same method names on another object, which must stay silent: an event reaches only
    // the animator's own object.
    Receiver* bystander = other->AddComponent<Receiver>();

    animator->Play("Bite");
    world.Seconds(0.45f);
    EXPECT_TRUE(receiver->calls.empty());
    world.Seconds(1.0f);  // well past the end: the clip does not loop, so once
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_TRUE(bystander->calls.empty());
}

TEST_F(AnimatorTest, EventsOfALoopingStateRunEveryPlayAndOneAtTheStartRunsOnEntry) {
    controller.AddState("Run", 0.5f, true).AddEvent(0.0f, "Step");
    animator->Play("Run");
    world.Frame();
    EXPECT_EQ(receiver->calls.size(), 1u);
    // One call on entry plus two more makes three; the next play would begin at 1.5 s.
    world.Seconds(1.05f);  // two more plays begin, at 0.5 s and 1.0 s
    EXPECT_EQ(receiver->calls.size(), 3u);
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateEndsTheStep) {
    receiver->BindMethod("BackToIdle", [this] { animator->Play("Idle"); });
    controller.AddState("Attack", 1.0f).AddEvent(0.2f, "BackToIdle").AddEvent(0.4f, "Step");
    animator->Play("Attack");
    // Advance moves the clip past 0.2 and 0.4 in one go. The first event plays Idle, and the rest
    // of Attack is dropped, so "Step" is never called.
    animator->Advance(0.5f);  // both events fall in this one step
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsAnError) {
    controller.AddState("Odd", 0.5f).AddEvent(0.5f, "NoSuchMethod");
    LogCapture log;
    animator->Play("Odd");
    world.Seconds(0.6f);
    EXPECT_TRUE(log.Contains(LogType::Error, "NoSuchMethod"));
}

TEST_F(AnimatorTest, CrossFadeByName) {
    // A blend of length zero switches at once, without waiting for a frame.
    animator->CrossFade("Spawn", 0);
    EXPECT_EQ(animator->currentStateName(), "Spawn");
    EXPECT_FALSE(animator->IsInTransition());

    // A blend over half of Spawn's one second: Spawn stays current until the blend is done.
    animator->CrossFade("Idle", 0.5f);
    world.Seconds(0.25f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->currentStateName(), "Spawn");
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("Idle"));
    world.Seconds(0.3f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // The next state starts its clock when the blend starts: 0.25 s + 0.3 s of Idle's one-second
    // clip is 0.55.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.55f, 0.02f);  // it played through the blend
}

TEST_F(AnimatorTest, PlayAndCrossFadeToAMissingStateWarnAndChangeNothing) {
    LogCapture log;
    animator->Play("Nowhere");
    animator->CrossFade("Nowhere", 0.2f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // One warning for each of the two calls.
    EXPECT_EQ(log.Count("Nowhere"), 2);
}

TEST_F(AnimatorTest, PlayKeepsTheTimeOfAStateThatAlreadyPlaysUnlessGivenOne) {
    world.Seconds(0.5f);
    // Without a time, playing the current state again changes nothing; an explicit 0 restarts it.
    animator->Play("Idle");
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f);
    animator->Play("Idle", 0.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ParametersByHashedId) {
    const int jump = Animator::StringToHash("Jump");
    EXPECT_EQ(jump, Animator::StringToHash("Jump"));
    EXPECT_NE(jump, Animator::StringToHash("Land"));
    EXPECT_EQ(animator->parameters()[0].nameHash, jump);

    animator->SetTrigger(jump);
    EXPECT_TRUE(animator->GetBool(jump));
    animator->SetInteger(Animator::StringToHash("Lives"), 1);
    EXPECT_EQ(animator->GetInteger("Lives"), 1);
    animator->SetFloat(Animator::StringToHash("Speed"), 2.0f);
    EXPECT_EQ(animator->GetFloat("Speed"), 2.0f);
}

TEST_F(AnimatorTest, UnknownParametersAndWrongKindsWarnAndChangeNothing) {
    LogCapture log;
    animator->SetBool("Missing", true);
    EXPECT_FALSE(animator->GetBool("Missing"));
    animator->SetFloat("Lives", 9.0f);  // an int
    EXPECT_EQ(animator->GetInteger("Lives"), 3);
    animator->SetTrigger(Animator::StringToHash("Missing"));
    EXPECT_EQ(animator->parameterCount(), 5);
    // One each for the bool that is set, the bool that is read, the float written to an int and
    // the trigger with an unknown id. Reading an unknown name warns too.
    EXPECT_EQ(log.CountType(LogType::Warning), 4);
}

// Without a controller there is nothing to check names against, so setting a parameter creates it
// and any state name is accepted.
TEST(AnimatorBare, ABareAnimatorKeepsWhatItIsToldWithoutWarnings) {
    engine::testing::World world;
    Animator* a = GameObject::Create("Switch")->AddComponent<Animator>();
    LogCapture log;
    a->SetBool("Selected", true);
    a->SetTrigger("Receive");
    a->ResetTrigger("Never");
    a->GetInteger(Animator::StringToHash("Never"));
    a->CrossFade("Spawn", 0);
    world.Frames(2);
    EXPECT_TRUE(a->GetBool("Selected"));
    EXPECT_TRUE(a->GetBool("Receive"));
    // Only the two that were set count; resetting or reading an unknown name adds none.
    EXPECT_EQ(a->parameterCount(), 2);
    EXPECT_EQ(a->parameters()[1].type, AnimatorControllerParameterType::Trigger);
    EXPECT_EQ(a->currentStateName(), "Spawn");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Spawn"));
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(AnimatorTest, SpeedDisablingAndUpdateModeDecideWhetherTimeMoves) {
    struct Case {
        float speed;
        bool enabled;
        AnimatorUpdateMode mode;
        float timeScale;
        bool moves;
    };
    // Zero speed, a disabled animator and a time scale of zero each stop the clip; unscaled mode
    // ignores the time scale.
    const Case cases[] = {
        {1, true, AnimatorUpdateMode::Normal, 1, true},       {0, true, AnimatorUpdateMode::Normal, 1, false},
        {1, false, AnimatorUpdateMode::Normal, 1, false},     {1, true, AnimatorUpdateMode::Normal, 0, false},
        {1, true, AnimatorUpdateMode::UnscaledTime, 0, true},
    };
    for (const Case& c : cases) {
        // The explicit 0 rewinds the clip, so movement from an earlier case cannot count for this
        // one. Each row also sets all four controls again.
        animator->Play("Jump", 0.0f);
        animator->speed = c.speed;
        animator->SetEnabled(c.enabled);
        animator->updateMode = c.mode;
        Time::SetTimeScale(c.timeScale);
        // Three frames are far short of Jump's half second, so its exit to Idle cannot disturb the
        // reading.
        world.Frames(3);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime > 0, c.moves)
            << "speed " << c.speed << " enabled " << c.enabled << " scale " << c.timeScale;
    }
}

// An animator left alone skips trying its transitions while every one of them waits on a parameter;
// it must play exactly as one that tries them every frame, whatever is set, played or blended.
TEST_F(AnimatorTest, AnAnimatorWithNothingDuePlaysExactlyAsOneThatChecksEveryFrame) {
    // Lives starts at 3, so this opens only after a larger value is set. Without the ban on self
    // transitions, Spawn would be entered again and again while Lives stays above 5.
    controller.AddAnyStateTransition("Spawn").When(AnimatorConditionMode::Greater, "Lives", 5).canTransitionToSelf =
        false;
    controller.AddBool("Loop");
    // "Loop" starts as false, so Spawn leaves for Idle straight away until a change sets it.
    controller.state(controller.FindState("Spawn")).AddTransition("Idle").When(AnimatorConditionMode::IfNot, "Loop");
    controller.state(controller.FindState("Spawn")).AddTransition("Land").ExitTime(0.5f).WhenTrigger("Land");
    animator->SetController(&controller);  // the parameters added above
    GameObject* other = GameObject::Create("Reference");
    other->AddComponent<Receiver>();
    Animator* reference = other->AddComponent<Animator>();
    reference->SetController(&controller);
    // Stepped by hand below, never through its own Update (events, which a disabled animator does
    // not run, are left to the tests above).
    reference->SetEnabled(false);

    // The fixed seed gives the same sequence on every run, so a reported frame number can be
    // reproduced.
    std::mt19937 rng(7);
    const char* states[] = {"Idle", "Jump", "Land", "Spawn"};
    // Seven of the forty roll values change something. The other frames leave both animators
    // alone, and those are the ones where skipping the transitions could go wrong.
    for (int frame = 0; frame < 3000; ++frame) {
        // Now and then the same change to both, at the same moment.
        const unsigned roll = rng() % 40;
        auto both = [&](auto&& change) {
            change(*animator);
            change(*reference);
        };
        if (roll == 0) both([](Animator& a) { a.SetTrigger("Jump"); });
        if (roll == 1) both([](Animator& a) { a.SetTrigger("Land"); });
        // frame % 9 gives 0 to 8, so values of 6 and above open the transition to Spawn and the
        // rest close it.
        if (roll == 2) both([&](Animator& a) { a.SetInteger("Lives", static_cast<int>(frame % 9)); });
        if (roll == 3) both([&](Animator& a) { a.SetBool("Loop", frame % 2 == 0); });
        if (roll == 4) both([&](Animator& a) { a.Play(states[frame % 4]); });
        if (roll == 5) both([&](Animator& a) { a.CrossFade(states[frame % 4], 0.3f); });
        if (roll == 6) both([](Animator& a) { a.ResetTrigger("Land"); });
        // The frame steps the animator through its own Update; the reference then gets the same
        // delta by hand, so both have covered equal time before they are compared.
        world.Frame();
        reference->Advance(Time::DeltaTime());
        ASSERT_EQ(animator->currentStateName(), reference->currentStateName()) << "frame " << frame;
        // Exact equality is meant: both must add the same steps in the same order, so even a
        // rounding difference shows that they parted.
        ASSERT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime,
                  reference->GetCurrentAnimatorStateInfo().normalizedTime)
            << "frame " << frame;
        ASSERT_EQ(animator->IsInTransition(), reference->IsInTransition()) << "frame " << frame;
        // Also compares the waiting trigger, since one animator could consume it on a different
        // frame while the states still agree.
        ASSERT_EQ(animator->GetBool("Land"), reference->GetBool("Land")) << "frame " << frame;
    }
}

}  // namespace
