/*
 * Runs Animate's tweens and checks the values they write: how many, from which start, along which
 * path and with what exact end. The tests make fresh objects, start tweens, step the world and
 * read the transforms back. A count of 1 + n steps stands for the deferred start, which applies
 * the first value, and n steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/tween/Animate.h"
#include "tests/tween/TweenFixture.h"

using namespace Brio::Tween;
using engine::Quaternion;
using engine::Vector3;

class TransformTweens : public TweenTest {
protected:
    engine::Transform& Make(const char* name = "target") { return engine::GameObject::Create(name)->transform(); }
};

// The start applies t = 0. Fifty steps of 0.02 summed in float stay just below 1, so values[50] is
// still short of the end; the 51st step writes the exact end as value number 52.
TEST_F(TransformTweens, OneSecondAtFiftyStepsPerSecondApplies51EasedValuesThenExactlyTo) {
    std::vector<Vector3> values;
    Task task(Animate::VectorAnimationRoutine({1, 2, 3}, {2, 4, 6}, 1.0f, Easing::Type::Linear,
                                              [&](Vector3 v) { values.push_back(v); },
                                              [&] { events.push_back("callback"); }),
              true, 0);
    Record(task);
    Step(60);
    ASSERT_EQ(values.size(), 52u);
    EXPECT_EQ(values.front(), (Vector3{1, 2, 3}));
    EXPECT_LT(values[50].x, 2.0f);
    EXPECT_EQ(values.back(), (Vector3{2, 4, 6}));
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete", "finished"}));

    // The same count through a transform: the end value arrives at the 51st fixed step after the start.
    engine::Transform& tr = Make();
    Animate::Move(tr, Vector3{0, 0, 0}, Vector3{0, 5, 0}, 1.0f);
    Step(51);
    EXPECT_LT(tr.position().y, 5.0f);
    Step();
    EXPECT_EQ(tr.position().y, 5.0f);
}

// Zero distance at speed 3 gives 0 / 3 = 0 s, the same as the first case. Ordered comparisons with
// NaN are false, so the end must not wait for the elapsed time to reach the duration.
TEST_F(TransformTweens, DegenerateDurationsJumpToTheEndAtTheDeferredStart) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float duration;
        Mode mode;
        Vector3 to;
    };
    for (Case c : {Case{"zero", 0.0f, Mode::Time, {4, 0, 0}}, Case{"negative", -1.0f, Mode::Time, {4, 0, 0}},
                   Case{"not a number", nan, Mode::Time, {4, 0, 0}},
                   Case{"speed, already there", 3.0f, Mode::Speed, {0, 0, 0}}}) {
        events.clear();
        engine::Transform& tr = Make();
        Task task = Animate::Move(tr, c.to, c.duration, Easing::Type::Linear, c.mode,
                                  [this] { events.push_back("callback"); });
        Record(task);
        EXPECT_TRUE(events.empty()) << c.name;
        Step();
        EXPECT_EQ(tr.position(), c.to) << c.name;
        EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete", "finished"})) << c.name;
    }
}

// The distance to (3, 4, 0) is 5, and 5 / 2 gives 2.5 s, or 125 steps. The final two steps leave
// one spare for float rounding.
TEST_F(TransformTweens, SpeedModeTurnsDistanceIntoDuration) {
    engine::Transform& tr = Make();
    Task task = Animate::Move(tr, Vector3{3, 4, 0}, 2.0f, Easing::Type::Linear, Mode::Speed);  // 5 units at 2/s
    Record(task);
    Step(1 + 124);  // start, then 2.48 s
    EXPECT_TRUE(events.empty());
    Step(2);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(tr.position(), (Vector3{3, 4, 0}));
}

// Both moves write to one transform in the same steps, so each may set only its own axis, or they
// would undo each other.
TEST_F(TransformTweens, AxisTweensCombineAndLocalAxisKeepsTheOthers) {
    engine::Transform& tr = Make();
    Animate::MoveX(tr, 2, 0.5f);
    Animate::MoveY(tr, -3, 1.0f, Easing::Type::QuadraticOut);
    Step(60);
    EXPECT_EQ(tr.position(), (Vector3{2, -3, 0}));

    // The parent is only shifted, so the child's world position is a plain sum: 10 + 1, 10 + 2 and
    // 10 + 7.
    engine::Transform& parent = Make("parent");
    parent.SetPosition({10, 10, 10});
    engine::Transform& child = Make("child");
    child.SetParent(&parent, false);
    child.SetLocalPosition({1, 2, 3});
    Animate::TransformOneAxis(child, AnimationType::TransformOneAxis::MoveLocalZ, 7, 0.2f);
    Step(20);
    EXPECT_EQ(child.localPosition(), (Vector3{1, 2, 7}));
    EXPECT_EQ(child.position(), (Vector3{11, 12, 17}));
}

// The second tween takes x = 5 as its start when it is called. In the next frame the first tween
// moves x to about 5.2 before the second begins and puts it back to 5; a start value read that
// late would be 5.2.
TEST_F(TransformTweens, ToOnlyTweensStartFromTheValueAtTheCall) {
    engine::Transform& tr = Make();
    Animate::MoveX(tr, 10, 1.0f);
    Step(26);
    const float xAtCall = tr.position().x;
    EXPECT_NEAR(xAtCall, 5.0f, 1e-4);
    Animate::MoveX(tr, 0, 1.0f);
    Step();  // the first tween steps on in the fixed phase, then the second starts from its `from`
    EXPECT_EQ(tr.position().x, xAtCall);
}

// The change is 10 - 350 = -340 degrees, so half way gives 350 - 170 = 180.
TEST_F(TransformTweens, EulerTweensInterpolateEachAngleSoThreeFiftyToTenTurnsBackwards) {
    engine::Transform& tr = Make();
    tr.SetEulerAngles({0, 350, 0});
    EXPECT_NEAR(tr.eulerAngles().y, 350.0f, 1e-3);
    Animate::Rotate(tr, Vector3{0, 10, 0}, 1.0f);
    Step(1 + 25);
    EXPECT_NEAR(tr.eulerAngles().y, 180.0f, 0.1f) << "half way, through 180 rather than 0";
    Step(30);
    EXPECT_NEAR(tr.eulerAngles().y, 10.0f, 1e-3);
}

TEST_F(TransformTweens, RotateAroundEndsExactlyAtTheAxisRotationAfterTheStart) {
    engine::Transform& tr = Make();
    tr.SetRotation(Quaternion::Euler(0, 30, 0));
    const Quaternion from = tr.rotation();
    const Quaternion to = Quaternion::AngleAxis(90, {1, 0, 0}) * from;
    Animate::RotateAround(tr, 90, {1, 0, 0}, 0.5f, Easing::Type::SineInOut);
    // Twelve steps are 0.24 s of 0.5, just short of half way, so the angle should be a little
    // under 45 degrees.
    Step(1 + 12);
    const float mid = Quaternion::Angle(from, tr.rotation());
    EXPECT_GT(mid, 30.0f);
    EXPECT_LT(mid, 60.0f);
    Step(20);
    EXPECT_EQ(tr.rotation(), to);
}

TEST_F(TransformTweens, ElasticOvershootIsAppliedUnclampedAndTheLastValueIsExact) {
    engine::Transform& tr = Make();
    Animate::Scale(tr, Vector3{1, 1, 1}, Vector3{2, 2, 2}, 1.0f, Easing::Type::ElasticOut);
    float peak = 0;
    // The peak is sampled at each step, because the overshoot is gone again in the final value.
    for (int i = 0; i < 60; ++i) {
        Step();
        peak = std::max(peak, tr.localScale().x);
    }
    EXPECT_GT(peak, 2.0f);
    EXPECT_EQ(tr.localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TransformTweens, ToTargetReadsTheTargetOnceAtTheCall) {
    engine::Transform& tr = Make();
    engine::Transform& target = Make("goal");
    target.SetPosition({4, 0, 0});
    Animate::Transform(tr, AnimationType::Transform::Move, target, 0.2f);
    target.SetPosition({100, 0, 0});
    Step(20);
    EXPECT_EQ(tr.position(), (Vector3{4, 0, 0}));
}

// The tween must notice that its transform is gone and stop writing to it. In the second part, 20
// is the first value past curves numbered 0 to 19.
TEST_F(TransformTweens, DestroyedTargetOrBadCurveEndsTheTaskWithoutNotifications) {
    auto* go = engine::GameObject::Create("doomed");
    Task task = Animate::Move(go->transform(), Vector3{5, 0, 0}, 1.0f);
    Record(task);
    Step(5);
    engine::DestroyImmediate(go);
    Step(60);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(task.Running());

    engine::Transform& tr = Make();
    Task bad = Animate::Move(tr, Vector3{5, 0, 0}, 1.0f, static_cast<Easing::Type>(20));
    Record(bad);
    Step(60);
    EXPECT_EQ(tr.position(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "outside the 20 easing curves"));
}
