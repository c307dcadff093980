/*
 * Drives the tween components and a single animation entry as a scene would, with key taps and
 * fixed steps of 0.02 s, and checks positions, scales, colours and log lines. A tap or a Play call
 * only requests the tween; it begins on a later step, so the step counts leave room for that start
 * as well as for delay and duration. Step, Tap, Record, log and events come from the shared
 * TweenTest fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "src/tween/TaskTest.h"
#include "src/tween/TweenAnimator.h"
#include "src/tween/TweenBasic.h"
#include "tests/tween/TweenFixture.h"

using namespace Brio::Tween;
using engine::KeyCode;
using engine::Vector3;

class Animators : public TweenTest {};

TEST_F(Animators, FlagsGateTheListsAndEntriesStartAfterTheirDelays) {
    auto* go = engine::GameObject::Create("animated");
    auto& sprite = *go->AddComponent<engine::SpriteRenderer>();
    auto& animator = *go->AddComponent<TweenAnimator>();
    auto* other = engine::GameObject::Create("other");
    animator.transformAnims = {
        {engine::Ref<engine::Transform>(go->transform()), 0.2f, AnimationType::Transform::Move, {0, 0, 0}, {1, 0, 0},
         Easing::Type::Linear, 0.0f},
        {engine::Ref<engine::Transform>(other->transform()), 0.2f, AnimationType::Transform::Scale, {1, 1, 1},
         {3, 3, 3}, Easing::Type::Linear, 1.0f},
    };
    animator.spriteAnims = {{engine::Ref<engine::SpriteRenderer>(sprite), 0.2f, engine::Color::White(),
                             engine::Color::Clear(), Easing::Type::Linear, 0.0f}};
    animator.debugKey = KeyCode::P;

    animator.Play();  // both flags off: nothing
    Step(100);
    EXPECT_EQ(go->transform().position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(sprite.color, engine::Color::White());

    animator.hasTransformAnimations = true;
    Tap(KeyCode::P);  // the deferred starts come in the next frame
    // 15 steps are 0.3 s, enough for the 0.2 s move but well short of the other entry's 1 s delay.
    Step(15);
    EXPECT_EQ(go->transform().position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(other->transform().localScale(), (Vector3{1, 1, 1})) << "the second entry waits a second";
    EXPECT_EQ(sprite.color, engine::Color::White()) << "sprite entries stay off";
    // This brings the total to 65 steps, or 1.3 s, which is past the delay, so the scale must have
    // left 1.
    Step(50);
    EXPECT_GT(other->transform().localScale().x, 1.0f);
    Step(20);
    EXPECT_EQ(other->transform().localScale(), (Vector3{3, 3, 3}));

    animator.hasSpriteAnimations = true;
    // Calling by name must find the method and obey the flags just as a direct call does.
    EXPECT_TRUE(animator.CallMethod("Play"));
    Step(20);
    EXPECT_EQ(sprite.color, engine::Color::Clear());
}

TEST_F(Animators, AnEntrysTaskEndsWhenItsTweenStartsAndStoppingItThenLeavesTheTween) {
    auto* go = engine::GameObject::Create("animated");
    TransformAnimation entry{engine::Ref<engine::Transform>(go->transform()), 1.0f, AnimationType::Transform::Move,
                             {0, 0, 0}, {0, 0, 5}, Easing::Type::Linear, 0.5f};
    Task play = entry.Play();
    Record(play);
    // 20 steps are 0.4 s, still inside the 0.5 s delay; the 10 steps after that carry it past.
    Step(20);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(go->transform().position().z, 0.0f);
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished"})) << "the tween has started";
    // The task covers only the delay, so stopping it now must not cut short the one-second move it
    // launched.
    play.Stop();
    Step(60);
    EXPECT_EQ(go->transform().position().z, 5.0f);
}

TEST_F(Animators, TweenBasicInSpeedModeRunsDistanceOverSpeedAndLogsCallbackThenCompletion) {
    auto* go = engine::GameObject::Create("basic");
    auto& basic = *go->AddComponent<TweenBasic>();
    basic.objectToAnimate = engine::Ref<engine::Transform>(go->transform());
    basic.fromCurrentTransform = true;
    // The distance from the origin is sqrt(9 + 16) = 5, and 5 / 2 gives the 2.5 s.
    basic.to = {3, 4, 0};  // 5 units
    basic.duration = 2;    // units per second: 2.5 s
    basic.keyCode = KeyCode::Space;
    Tap(KeyCode::Space);
    Step();  // the deferred start
    const int n = StepsFor(2.5f);
    EXPECT_GE(n, 125);
    // One step short of the end, the callback must not have run yet.
    Step(n - 1);
    EXPECT_FALSE(log.Contains("End Callback"));
    Step();
    ASSERT_TRUE(log.Contains("End Callback"));
    std::vector<std::string> lines;
    for (auto& e : log.Entries())
        if (e.message == "End Callback" || e.message == "Completed Animation Event") lines.push_back(e.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"End Callback", "Completed Animation Event"}));
    EXPECT_EQ(go->transform().position(), (Vector3{3, 4, 0}));
}

TEST_F(Animators, TaskTestSampleTicksStopsAndSwaps) {
    auto* go = engine::GameObject::Create("sample");
    go->AddComponent<TaskTest>();
    // Nothing has been started, so this tap must neither fail nor prevent the T tap below from
    // starting the sample.
    Tap(KeyCode::U);  // stops only the empty task's flags
    Tap(KeyCode::T);
    Step(145);  // 2.9 s
    EXPECT_FALSE(log.Contains("3 SECOND HAS PASSED"));
    Step(20);
    // About 15 of the 165 steps lie beyond 3 s, and more than 10 messages means the line repeats
    // while the task runs instead of appearing once.
    EXPECT_GT(log.Count("3 SECOND HAS PASSED"), 10);
    Tap(KeyCode::U);
    Step();
    const float y = go->transform().position().y;
    EXPECT_LT(y, 2.0f);
    Step(100);
    EXPECT_EQ(go->transform().position().y, y) << "stopped where it stood";

    Tap(KeyCode::Y);
    Step(220);
    EXPECT_EQ(go->transform().localScale(), (Vector3{2, 2, 2}));
}
