/*
 * Runs tweens frame by frame inside a test World and checks where values land, in which order
 * callbacks run and when a tween counts as ended. Each test builds a World before it makes any
 * object or tween, starts tweens through the Tweens functions, then moves time on with Frame,
 * Frames or Seconds. A frame lasts 1/60 s, so durations translate into frame counts and the
 * expectations depend on both staying in step. Callbacks write into locals of the test, which the
 * assertions read afterwards. Running tweens are held by the current TweenService, so many tests
 * drop the returned handle and still expect the tween to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/routine/Async.h"
#include "engine/testing/World.h"
#include "engine/tweening/TweenService.h"
#include "engine/tweening/Tweens.h"

using namespace engine;

namespace {

// Absolute tolerance per component, fit for the small coordinates used here; much larger ones
// would need a wider value passed as tol.
constexpr float Near = 1e-4f;

void ExpectNear(Vector3 a, Vector3 b, float tol = Near) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Rotations are compared by the angle between them, because q and -q are the same rotation
// although their components differ in sign.
float AngleBetween(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

// The reference belongs to the new object and dangles once that object is destroyed. Callers need
// a live World first.
Transform& MakeObject(const char* name = "thing", Vector3 at = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    return go->transform();
}

// The hooked callbacks capture this, so a Recorder must stay at its address for as long as the
// tween can still call back.
struct Recorder {
    std::vector<std::string> events;
    int completes = 0;
    void Hook(Tween& t) {
        t.OnUpdate([this] { events.push_back("update"); });
        t.OnComplete([this] {
            events.push_back("complete");
            ++completes;
        });
    }
};

}  // namespace

// Each kind, started from a known pose, ends on its end value after its duration, with updates
// first and one completion last. `probe` watches the motion (a peak) where the end says too little.
TEST(Tweens, EachKindReachesItsEndWithUpdatesThenOneCompletion) {
    // A row that lists three values gets the default probe, which leaves its peak at 0 for
    // expectEnd to ignore. Rows with a probe have it sampled on each update, and the largest
    // result is passed in as peak.
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> start;
        std::function<void(Transform&, float peak)> expectEnd;
        std::function<float(Transform&)> probe = [](Transform&) { return 0.0f; };
    };
    // Tied to the frame counts in the loop below: 0.5 s is 30 frames, so a tween must be alive
    // after 29 and ended after 30. Change one and the other must follow.
    const float d = 0.5f;
    // The three components differ, so a tween that writes the wrong axis, or resets the axes it
    // should keep, misses its expected end.
    const Vector3 home{0, 1, 2};
    std::vector<Case> cases = {
        {"Move", [&](Transform& t) { return Tweens::Move(t, {3, 4, 5}, d); },
         [](Transform& t, float) { ExpectNear(t.position(), {3, 4, 5}); }},
        {"LocalMove under a moved parent",
         [&](Transform& t) {
             Transform& parent = MakeObject("parent", {10, 0, 0});
             t.SetParent(&parent, false);
             return Tweens::LocalMove(t, {1, 2, 3}, d);
         },
         [](Transform& t, float) {
             ExpectNear(t.localPosition(), {1, 2, 3});
             // With the parent at x 10, local {1, 2, 3} is world {11, 2, 3}. Checking both spaces
             // catches a tween that writes the world position instead.
             ExpectNear(t.position(), {11, 2, 3});
         }},
        {"MoveX keeps y and z", [&](Transform& t) { return Tweens::MoveX(t, 7, d); },
         [](Transform& t, float) { ExpectNear(t.position(), {7, 1, 2}); }},
        {"MoveY", [&](Transform& t) { return Tweens::MoveY(t, -3, d); },
         [](Transform& t, float) { ExpectNear(t.position(), {0, -3, 2}); }},
        {"MoveZ", [&](Transform& t) { return Tweens::MoveZ(t, 9, d); },
         [](Transform& t, float) { ExpectNear(t.position(), {0, 1, 9}); }},
        {"LocalMoveY", [&](Transform& t) { return Tweens::LocalMoveY(t, 5, d); },
         [](Transform& t, float) { ExpectNear(t.localPosition(), {0, 5, 2}); }},
        {"LocalMoveX and LocalMoveZ together",
         [&](Transform& t) {
             // This handle is dropped and the tween still has to reach x 4. Both tweens share one
             // duration, so both are gone when the loop checks ActiveCount.
             Tweens::LocalMoveX(t, 4, d);
             return Tweens::LocalMoveZ(t, -4, d);
         },
         [](Transform& t, float) { ExpectNear(t.localPosition(), {4, 1, -4}); }},
        {"Rotate", [&](Transform& t) { return Tweens::Rotate(t, Quaternion::Euler(0, 90, 0), d); },
         [](Transform& t, float) { EXPECT_LT(AngleBetween(t.rotation(), Quaternion::Euler(0, 90, 0)), 0.05f); }},
        {"LocalRotate by Euler", [&](Transform& t) { return Tweens::LocalRotate(t, Vector3{30, 45, 0}, d); },
         [](Transform& t, float) {
             EXPECT_LT(AngleBetween(t.localRotation(), Quaternion::Euler(30, 45, 0)), 0.05f);
         }},
        {"Scale by vector", [&](Transform& t) { return Tweens::Scale(t, Vector3{2, 3, 4}, d); },
         [](Transform& t, float) { ExpectNear(t.localScale(), {2, 3, 4}); }},
        {"Scale uniform", [&](Transform& t) { return Tweens::Scale(t, 0.16f, d); },
         [](Transform& t, float) { ExpectNear(t.localScale(), {0.16f, 0.16f, 0.16f}); }},
        {"PunchScale swings out and comes back",
         [&](Transform& t) { return Tweens::PunchScale(t, {1, 1, 1}, d, 1, 0); },
         [](Transform& t, float peak) {
             ExpectNear(t.localScale(), {1, 1, 1});
             // The end pose equals the start pose, so the peak is the one proof that the scale
             // moved at all.
             EXPECT_GT(peak, 1.3f);
         },
         [](Transform& t) { return t.localScale().x; }},
        {"ShakePosition shakes within its strength and ends where it began",
         [&](Transform& t) { return Tweens::ShakePosition(t, d, 0.1f, 10, 90, true); },
         [&](Transform& t, float farthest) {
             ExpectNear(t.position(), home);
             EXPECT_GT(farthest, 0.01f);
             // The strength bounds each axis separately, so the farthest corner lies at 0.1 *
             // sqrt(3), about 0.173, from home. The lower bound above rules out a shake that never
             // moves.
             EXPECT_LE(farthest, 0.1f * std::sqrt(3.0f) + 1e-4f);
         },
         [&](Transform& t) { return Vector3::Distance(t.position(), home); }},
        {"Jump arcs to its jump power above the line",
         [&](Transform& t) { return Tweens::Jump(t, {4, 1, 2}, 2, 1, d); },
         [](Transform& t, float highest) {
             ExpectNear(t.position(), {4, 1, 2});
             // The straight path stays at y 1 and the jump power is 2, so the top is 1 + 2 = 3.
             // The tolerance allows for the peak being sampled once per frame.
             EXPECT_NEAR(highest, 3, 0.1f);
         },
         [](Transform& t) { return t.position().y; }},
        {"LocalJump with two hops",
         [&](Transform& t) {
             Transform& parent = MakeObject("slot", {0, 1, 0});
             // Keeping the world pose turns {0, 1, 2} under a parent at {0, 1, 0} into local {0,
             // 0, 2}. The hops therefore start and land at local y 0 and rise to the jump power,
             // 1.
             t.SetParent(&parent, true);
             return Tweens::LocalJump(t, {0, 0, 0}, 1, 2, d);
         },
         [](Transform& t, float highest) {
             ExpectNear(t.localPosition(), {0, 0, 0});
             EXPECT_NEAR(highest, 1, 0.1f);
         },
         [](Transform& t) { return t.localPosition().y; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh World per case keeps tweens and objects of one row out of the next, which the
        // ActiveCount check at the end relies on.
        engine::testing::World world;
        Transform& t = MakeObject("thing", home);
        Tween tw = c.start(t);
        std::vector<std::string> events;
        // Lies below any probe result, so the first update replaces it.
        float peak = -1e9f;
        tw.OnUpdate([&] {
            events.push_back("update");
            peak = std::max(peak, c.probe(t));
        });
        tw.OnComplete([&] { events.push_back("complete"); });
        world.Frames(29);
        EXPECT_TRUE(tw.IsActive());
        world.Frame();  // 30 frames of 1/60 s: half a second
        EXPECT_FALSE(tw.IsActive());
        // Extra frames after the end, so that a late update or a second completion would show up
        // in events.
        world.Frames(5);
        c.expectEnd(t, peak);
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events.front(), "update");
        EXPECT_EQ(events.back(), "complete");
        // Together with the check on the last event, a count of one means no update came after the
        // completion.
        EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 1);
        EXPECT_EQ(TweenService::Current().ActiveCount(), 0u);
    }
}

// Covers tweens that write through something other than a transform: camera fields, a getter and
// setter pair, and plain float and int callbacks.
TEST(Tweens, CameraPropertyAndVirtualTweensFeedTheirValues) {
    engine::testing::World world;
    GameObject* rig = GameObject::Create("rig");
    Camera* camera = rig->AddComponent<Camera>();
    camera->fieldOfView = 80;
    int zoomed = 0;
    Tweens::FieldOfView(*camera, 45, 0.5f).OnComplete([&] { ++zoomed; });
    Tweens::OrthoSize(*camera, 12, 0.5f);
    GameObject* holder = GameObject::Create("holder");
    float property = 2;
    Tween p = Tweens::To(holder->transform(), [&] { return property; }, [&](float v) { property = v; }, 8, 0.5f);
    std::vector<float> floats;
    Tweens::Float(10, 0, 0.5f, [&](float v) { floats.push_back(v); });
    std::vector<int> ints;
    Tweens::Int(0, 7, 0.5f, [&](int v) { ints.push_back(v); });
    // The span is 4294966000, more than an int can hold, so the difference must not be computed in
    // int. The tween lasts 0.1 s and so runs to its last step within the first wait.
    Tweens::Int(2147483000, -2147483000, 0.1f, [](int) {});  // no overflow on wide ranges
    // Half of the duration. With the default ease the field of view is near 80 - 35 * 0.75 =
    // 53.75, well inside the two bounds.
    world.Seconds(0.25f);
    EXPECT_GT(camera->fieldOfView, 45);
    EXPECT_LT(camera->fieldOfView, 80);
    // Brings the total to 0.6 s, past the 0.5 s that the tweens last.
    world.Seconds(0.35f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
    EXPECT_EQ(zoomed, 1);
    EXPECT_FLOAT_EQ(property, 8);
    ASSERT_FALSE(floats.empty());
    EXPECT_LT(floats.front(), 10);  // made before the frame: its first step is one frame in
    EXPECT_FLOAT_EQ(floats.back(), 0);
    ASSERT_FALSE(ints.empty());
    // The first step is 1/30 of the way; the ease makes that about 0.066, and 7 * 0.066 = 0.46
    // still gives 0.
    EXPECT_EQ(ints.front(), 0);
    EXPECT_EQ(ints.back(), 7);
    // The default ease never overshoots, so a rising count must not step back.
    for (std::size_t i = 1; i < ints.size(); ++i) EXPECT_GE(ints[i], ints[i - 1]);
}

TEST(Tweens, DefaultEaseIsOutQuadAndEveryEaseRunsFromZeroToOne) {
    engine::testing::World world;
    float byDefault = -1, unset = -1, linear = -1;
    Tweens::Float(0, 1, 1, [&](float v) { byDefault = v; });
    Tweens::Float(0, 1, 1, [&](float v) { unset = v; }).SetEase(Ease::Unset);
    Tweens::Float(0, 1, 1, [&](float v) { linear = v; }).SetEase(Ease::Linear);
    world.Frames(30);  // half way
    // OutQuad half way is 1 - (1 - 0.5)^2 = 0.75, while linear gives 0.5. Setting Ease::Unset must
    // behave like setting no ease.
    EXPECT_NEAR(byDefault, 0.75f, 1e-4f);
    EXPECT_NEAR(unset, 0.75f, 1e-4f);
    EXPECT_NEAR(linear, 0.5f, 1e-4f);

    // Walks the enumerators by number and stops at InOutBounce, so an ease placed after it would
    // not be checked here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(EaseName(e));
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5f);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5f);
        // The middle is merely required to be finite, because some eases leave the range 0 to 1 on
        // their way.
        float mid = EaseValue(e, 0.5f);
        EXPECT_TRUE(std::isfinite(mid));
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(TryParseEase(EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
    EXPECT_NEAR(EaseValue(Ease::InQuad, 0.5f), 0.25f, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::InOutCubic, 0.5f), 0.5f, 1e-5f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);  // the overshoot of a rising turtle
    // OutExpo is 1 - 2^(-10t), which at 0.5 is 1 - 2^-5 = 0.96875.
    EXPECT_NEAR(EaseValue(Ease::OutExpo, 0.5f), 1 - std::pow(2.0f, -5.0f), 1e-5f);
    Ease untouched = Ease::OutBack;
    // Names are matched with their case, and a failed parse must leave the caller's value as it
    // was.
    EXPECT_FALSE(TryParseEase("outquad", untouched));
    EXPECT_EQ(untouched, Ease::OutBack);
}

TEST(Tweens, KillStopsWhereItStandsKillCompleteJumpsToTheEnd) {
    engine::testing::World world;
    Transform& a = MakeObject("a");
    Transform& b = MakeObject("b");
    Recorder ra, rb;
    Tween ta = Tweens::MoveX(a, 10, 1).SetEase(Ease::Linear);
    Tween tb = Tweens::MoveX(b, 10, 1).SetEase(Ease::Linear);
    ra.Hook(ta);
    rb.Hook(tb);
    world.Frames(30);
    ta.Kill();
    // Passing true writes the end value and runs the completion inside this call; no frame passes
    // before the checks below.
    tb.Kill(true);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    // Linear, 30 of 60 frames: 10 * 0.5 = 5.
    EXPECT_NEAR(a.position().x, 5, 1e-3f);
    EXPECT_FLOAT_EQ(b.position().x, 10);
    EXPECT_EQ(ra.completes, 0);
    EXPECT_EQ(rb.completes, 1);
    EXPECT_EQ(rb.events.back(), "complete");
    // Runs past the original end, so a tween that was still alive would move a beyond 5 or
    // complete b again.
    world.Seconds(1);
    EXPECT_NEAR(a.position().x, 5, 1e-3f);
    EXPECT_EQ(rb.completes, 1);
    ta.Kill(true);  // killing an ended tween, or an empty handle, does nothing
    Tween().Kill(true);
    EXPECT_EQ(ra.completes, 0);
}

TEST(Tweens, KillByTargetFindsTheTransformItsObjectAndLinks) {
    engine::testing::World world;
    Transform& t = MakeObject("frog");
    Transform& other = MakeObject("other");
    Tween move = Tweens::Move(t, {1, 0, 0}, 1);
    Tween turn = Tweens::LocalRotate(t, Vector3{0, 90, 0}, 1);
    // This tween has no transform of its own to be found by; the link alone ties it to the object.
    Tween linked = Tweens::Float(0, 1, 1, [](float) {}).SetLink(t.gameObject());
    Tween untouched = Tweens::Move(other, {1, 0, 0}, 1);
    world.Frame();
    // Counts move, turn and linked. The tween on the other object must survive.
    EXPECT_EQ(Tweens::Kill(t.gameObject()), 3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(turn.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    int done = 0;
    Tweens::Scale(other, 2, 1).OnComplete([&] { ++done; });
    // Two are found: the earlier move and the new scale. Passing true sends both to their ends,
    // hence x 1 and scale 2.
    EXPECT_EQ(Tweens::Kill(other, true), 2);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(other.localScale().x, 2);
    EXPECT_FLOAT_EQ(other.position().x, 1);
}

// The frog dies under its hop, a count's display is destroyed: the tween stops writing and
// calls nothing, and nothing is logged.
TEST(Tweens, TargetDestroyedMidTweenEndsSilently) {
    engine::testing::World world;
    LogCapture log;
    Transform& t = MakeObject("doomed");
    Recorder rec;
    Tween tw = Tweens::Move(t, {5, 0, 0}, 1);
    rec.Hook(tw);
    GameObject* display = GameObject::Create("display");
    int written = 0;
    Tween count = Tweens::Int(0, 100, 1, [&](int) { ++written; }).SetLink(*display);
    bool awaiterResumed = false;
    // The tween and the flag are passed as parameters because a coroutine copies its parameters
    // into its frame, whereas lambda captures stay in the closure object.
    auto waiter = [](Tween w, bool& resumed) -> Async<void> {
        co_await w;
        resumed = true;
    };
    Async<void> a = waiter(tw, awaiterResumed);
    world.Frames(10);
    // Drops the updates of the first ten frames, so anything recorded from here on came after the
    // destruction.
    rec.events.clear();
    DestroyImmediate(&t.gameObject());
    EXPECT_FALSE(tw.IsActive());
    tw.Kill(true);  // completing a tween of a dead target calls nothing either
    Destroy(display);
    world.Frame();  // the display dies at the end of this frame
    // Read after the frame, not before it: Destroy is deferred, so the count may still write once
    // while its display is alive.
    const int writtenBefore = written;
    world.Seconds(2);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(written, writtenBefore);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(count.IsActive());
    // A tween that ends because its target died leaves its awaiter suspended, unlike one ended by
    // Kill, which resumes it.
    EXPECT_FALSE(awaiterResumed);
    EXPECT_EQ(log.CountType(LogType::Error), 0);
    EXPECT_EQ(TweenService::Current().ActiveCount(), 0u);
}

TEST(Tweens, TimeScaleZeroHoldsScaledTweensNotUnscaledOnes) {
    engine::testing::World world;
    Transform& scaled = MakeObject("scaled");
    Transform& unscaled = MakeObject("unscaled");
    int scaledDone = 0, unscaledDone = 0;
    Tweens::MoveX(scaled, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++scaledDone; });
    // SetUpdate(true) makes this tween run on unscaled time.
    Tweens::MoveX(unscaled, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true).OnComplete([&] { ++unscaledDone; });
    // 15 frames are 0.25 s, half of both tweens, so the scaled one is held in mid-motion rather
    // than at an end.
    world.Frames(15);
    Time::SetTimeScale(0);
    const float held = scaled.position().x;
    world.Seconds(1);
    EXPECT_FLOAT_EQ(scaled.position().x, held);
    EXPECT_EQ(scaledDone, 0);
    EXPECT_FLOAT_EQ(unscaled.position().x, 1);
    EXPECT_EQ(unscaledDone, 1);
    Time::SetTimeScale(1);
    // The held tween has 0.25 s left, so 0.3 s is enough if the pause cost it no progress.
    world.Seconds(0.3f);
    EXPECT_FLOAT_EQ(scaled.position().x, 1);
    EXPECT_EQ(scaledDone, 1);
}

TEST(Tweens, AwaitedFromAsyncResumesAfterCompletionOrKill) {
    engine::testing::World world;
    Transform& strip = MakeObject("strip");
    std::vector<std::string> log;
    auto spin = [](Transform& s, std::vector<std::string>& l) -> Async<void> {
        for (int i = 0; i < 2; ++i) {
            co_await Tweens::LocalMoveY(s, 3, 0.25f).SetEase(Ease::Linear);
            // Reading the position on resumption shows that the end value is written before the
            // awaiter goes on. Rounding to an integer keeps the text exact.
            l.push_back("pass at " + std::to_string(static_cast<int>(std::lround(s.localPosition().y))));
            s.SetLocalPosition({0, -3, 0});
        }
        co_await Tweens::LocalMoveY(s, 1, 2).SetSpeedBased();  // 4 units at 2 per second
        l.push_back("landed");
    };
    Async<void> a = spin(strip, log);
    // Two passes of 0.25 s end at 0.5 s. The last move, from -3 to 1, then takes 2 s and lands
    // near 2.5 s: the checks at 2.45 s and 2.65 s stand on either side of it.
    world.Seconds(0.55f);
    EXPECT_EQ(log, (std::vector<std::string>{"pass at 3", "pass at 3"}));
    world.Seconds(1.9f);
    EXPECT_EQ(log.size(), 2u);
    world.Seconds(0.2f);
    EXPECT_EQ(log.back(), "landed");
    EXPECT_TRUE(a.IsDone());
    EXPECT_FLOAT_EQ(strip.localPosition().y, 1);

    // A killed tween lets its awaiter go on; an ended one is already done.
    Tween progress = Tweens::Float(0, 1, 1, [](float) {});
    bool resumed = false;
    auto waiter = [](Tween t, bool& r) -> Async<void> {
        co_await t.AsAsync();
        r = true;
    };
    Async<void> w = waiter(progress, resumed);
    world.Frames(3);
    EXPECT_FALSE(resumed);
    progress.Kill();
    // No frame runs in between, so Kill itself has to resume the awaiter.
    EXPECT_TRUE(resumed);
    // An ended tween and an empty handle both give an Async that is already done, so awaiting them
    // cannot hang.
    EXPECT_TRUE(progress.AsAsync().IsDone());
    EXPECT_TRUE(Tween().AsAsync().IsDone());
}

// From 350 to 10 degrees the short way is 20 degrees through 0; interpolating the raw angles would
// sweep 340 degrees through 180.
TEST(Tweens, RotationTakesTheShortestPath) {
    engine::testing::World world;
    Transform& model = MakeObject("model");
    model.SetLocalEulerAngles({0, 350, 0});
    Tweens::LocalRotate(model, Vector3{0, 10, 0}, 0.5f).SetEase(Ease::Linear);
    bool passedZero = false;
    for (int i = 0; i < 31; ++i) {
        world.Frame();
        float y = model.localEulerAngles().y;
        EXPECT_TRUE(y >= 349.9f || y <= 10.1f) << "went the long way, at " << y;
        // The model turns 20 / 30, about 0.67 degrees, per frame, so a window two degrees wide
        // around 0 cannot be stepped over.
        if (y < 1 || y > 359) passedZero = true;
    }
    EXPECT_TRUE(passedZero);
    EXPECT_NEAR(model.localEulerAngles().y, 10, 0.05f);

    // Same for a quaternion target, in world space, and at speed: 20 degrees at 40 per second.
    model.SetRotation(Quaternion::Euler(0, 350, 0));
    int done = 0;
    // With SetSpeedBased the last argument is a speed: 20 degrees at 40 per second last 0.5 s,
    // between the checks at 0.45 s and 0.55 s.
    Tweens::Rotate(model, Quaternion::Euler(0, 10, 0), 40).SetSpeedBased().OnComplete([&] { ++done; });
    world.Seconds(0.45f);
    EXPECT_EQ(done, 0);
    world.Seconds(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_LT(AngleBetween(model.rotation(), Quaternion::Euler(0, 10, 0)), 0.05f);
}

// The hop cooldown is a delayed call as long as the hop: both end in the same frame, the
// delayed call first, so the next hop can start right after the landing.
TEST(Tweens, TweenAndDelayedCallOfOneLengthEndInOneFrameDelayedCallFirst) {
    engine::testing::World world;
    struct Hopper : Component {
        std::vector<std::string>* log = nullptr;
        // The lambda reads log when it is called, not when it is bound, so the pointer must be set
        // before the Invoke fires but may still be null in Awake.
        void Awake() override { BindMethod("ClearSwipeCooldown", [this] { log->push_back("cooldown"); }); }
    };
    std::vector<std::string> log;
    GameObject* frog = GameObject::Create("frog");
    auto* hop = frog->AddComponent<Hopper>();
    hop->log = &log;
    world.Frames(3);
    long long startFrame = Time::FrameCount();
    long long cooldownFrame = 0, landFrame = 0;
    Tweens::LocalMove(frog->transform(), {1, 0, 0}, 0.1f).OnComplete([&] {
        log.push_back("landed");
        landFrame = Time::FrameCount();
    });
    hop->Invoke("ClearSwipeCooldown", 0.1f);
    // The cap ends the loop even if one of the two calls never comes; both are due on the sixth
    // frame.
    for (int i = 0; i < 10 && log.size() < 2; ++i) {
        world.Frame();
        // Zero means not seen yet. This is read after the frame while landFrame is read inside the
        // callback, so the two match only if both calls ran in the same frame.
        if (!log.empty() && !cooldownFrame) cooldownFrame = Time::FrameCount();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"cooldown", "landed"}));
    EXPECT_EQ(cooldownFrame, landFrame);
    EXPECT_EQ(landFrame - startFrame, 6);
}

// The start value must be taken when motion begins, not when the tween is made, and no update may
// fire during the delay, since it would record x 0 as first.
TEST(Tweens, DelayReadsTheStartWhenTheDelayEnds) {
    engine::testing::World world;
    Transform& t = MakeObject("t");
    float first = -1;
    Tween tw = Tweens::MoveX(t, 10, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    tw.OnUpdate([&] {
        if (first < 0) first = t.position().x;
    });
    world.Frames(10);
    t.SetPosition({4, 0, 0});  // moved by someone else during the delay
    world.Seconds(0.45f);
    // The first step covers 1/30 of the way from 4 to 10, so it gives about 4.2. A start read at
    // creation would give about 0.33.
    EXPECT_NEAR(first, 4, 0.3f);
    world.Seconds(0.6f);
    EXPECT_FLOAT_EQ(t.position().x, 10);
    EXPECT_FALSE(tw.IsActive());
}

TEST(Tweens, CallbacksMayCreateAndKillTweensAndAThrowEndsOnlyThatTween) {
    engine::testing::World world;
    LogCapture log;
    Transform& a = MakeObject("a");
    Transform& b = MakeObject("b");
    Transform& c = MakeObject("c");
    Tween victim = Tweens::MoveY(c, 5, 1);
    // Declared out here because the completion callback assigns it and the new tween needs a
    // handle that outlives that callback.
    Tween chained;
    int chainedDone = 0;
    Tween first = Tweens::MoveX(a, 1, 0.1f);
    first.OnComplete([&] {
        victim.Kill();
        Tweens::Kill(a);  // itself, while it completes: no effect
        // Must come after Kill(a), which works by target and would otherwise end this tween too.
        chained = Tweens::MoveX(a, 2, 0.1f);
        chained.OnComplete([&] { ++chainedDone; });
    });
    Tween selfKill = Tweens::MoveZ(b, 1, 1);
    int selfUpdates = 0;
    selfKill.OnUpdate([&] {
        ++selfUpdates;
        selfKill.Kill(true);  // completes once the update returns
    });
    int selfCompletes = 0;
    selfKill.OnComplete([&] { ++selfCompletes; });
    // With the default ease the value is 0.19 on frame 6 and about 0.22 on frame 7, so the throw
    // comes early in the half second below.
    Tween thrower = Tweens::Float(0, 1, 1, [](float v) {
        if (v > 0.2f) throw std::runtime_error("display broke");
    });
    world.Seconds(0.5f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FLOAT_EQ(a.position().x, 2);
    EXPECT_EQ(chainedDone, 1);
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_EQ(selfCompletes, 1);
    EXPECT_FLOAT_EQ(b.position().z, 1);
    EXPECT_FALSE(thrower.IsActive());
    EXPECT_TRUE(log.Contains(LogType::Error, "display broke"));
    // One error shows that the tween ended with its throw; one left running would throw and log
    // again on later frames.
    EXPECT_EQ(log.CountType(LogType::Error), 1);
}

// Zero, negative and NaN durations, and a speed of zero, all have to reach the end value and
// complete on the first frame instead of hanging or writing NaN.
TEST(Tweens, ZeroOrBadDurationsEndAtTheFirstStep) {
    engine::testing::World world;
    LogCapture log;
    Transform& model = MakeObject("model");
    Transform& other = MakeObject("other");
    int done = 0;
    Tweens::LocalRotate(model, Vector3{0, 270, 0}, 0).OnComplete([&] { ++done; });
    Tweens::MoveX(other, 3, -1).OnComplete([&] { ++done; });
    Tweens::MoveY(other, 3, std::nanf("")).OnComplete([&] { ++done; });
    Tweens::MoveZ(other, 3, 0).SetSpeedBased().OnComplete([&] { ++done; });
    world.Frame();
    EXPECT_EQ(done, 4);
    EXPECT_LT(AngleBetween(model.localRotation(), Quaternion::Euler(0, 270, 0)), 0.05f);
    ExpectNear(other.position(), {3, 3, 3});
    // Distance divided by a zero speed yields no usable duration, and that case is expected to be
    // reported as a warning.
    EXPECT_TRUE(log.Contains(LogType::Warning, "speed"));
}

TEST(Tweens, PauseHoldsAndPlayResumes) {
    engine::testing::World world;
    Transform& t = MakeObject("t");
    Tween tw = Tweens::MoveX(t, 1, 0.5f);
    world.Frames(10);
    tw.Pause();
    EXPECT_TRUE(tw.IsActive());
    EXPECT_FALSE(tw.IsPlaying());
    const float held = t.position().x;
    world.Seconds(1);
    EXPECT_FLOAT_EQ(t.position().x, held);
    tw.Play();
    EXPECT_TRUE(tw.IsPlaying());
    world.Seconds(0.4f);
    EXPECT_FLOAT_EQ(t.position().x, 1);
}

TEST(Tweens, CallbacksMayReplaceThemselvesAndCompleteFromTheirOwnGetter) {
    engine::testing::World world;
    int firstCalls = 0, secondCalls = 0;
    Tween tw = Tweens::Float(0, 1, 0.5f, [](float) {});
    tw.OnUpdate([&, tw]() mutable {
        ++firstCalls;
        // Replaces the callback that is running at this moment, so the running one has to stay
        // alive until it returns. It is a swap, not an addition: firstCalls stays at 1 and later
        // updates go to the new callback.
        tw.OnUpdate([&] { ++secondCalls; });
    });
    world.Seconds(0.6f);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_GT(secondCalls, 10);

    GameObject* holder = GameObject::Create("holder");
    Tween fromGetter;
    int done = 0;
    float value = 0;
    // Assigned to a handle declared earlier because the getter uses that handle. Completing from
    // inside the getter, while the start value is being read, must still write the end value 5 and
    // complete once.
    fromGetter = Tweens::To(
        *holder,
        [&] {
            fromGetter.Complete();
            return 0.0f;
        },
        [&](float v) { value = v; }, 5, 1);
    fromGetter.OnComplete([&] { ++done; });
    world.Frame();
    EXPECT_FALSE(fromGetter.IsActive());
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(value, 5);
    // Further frames would reveal a second completion from the step that the getter interrupted.
    world.Frames(3);
    EXPECT_EQ(done, 1);
}
