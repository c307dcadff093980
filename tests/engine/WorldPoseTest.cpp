#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// The world pose computed afresh from the local poses, the way it always was: the reference the
// kept poses are held against, bit for bit.
Vector3 FreshPoint(const Transform* t, Vector3 p) {
    for (; t; t = t->parent()) p = t->localRotation() * Vector3::Scale(t->localScale(), p) + t->localPosition();
    return p;
}
Vector3 FreshPosition(const Transform& t) {
    return t.parent() ? FreshPoint(t.parent(), t.localPosition()) : t.localPosition();
}
Quaternion FreshRotation(const Transform& t) {
    return t.parent() ? (FreshRotation(*t.parent()) * t.localRotation()).Normalized() : t.localRotation();
}
Vector3 FreshScale(const Transform& t) {
    return t.parent() ? Vector3::Scale(FreshScale(*t.parent()), t.localScale()) : t.localScale();
}

bool Bitwise(float a, float b) { return std::bit_cast<unsigned>(a) == std::bit_cast<unsigned>(b); }
bool Bitwise(Vector3 a, Vector3 b) { return Bitwise(a.x, b.x) && Bitwise(a.y, b.y) && Bitwise(a.z, b.z); }
bool Bitwise(Quaternion a, Quaternion b) {
    return Bitwise(a.x, b.x) && Bitwise(a.y, b.y) && Bitwise(a.z, b.z) && Bitwise(a.w, b.w);
}

}  // namespace

// Random trees moved, turned, scaled, reparented and destroyed at random, with reads of random
// transforms in between: every kept world pose is what computing it afresh gives.
TEST(WorldPoseTest, KeptPosesAreThoseComputedAfresh) {
    engine::testing::World world;
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto value = [&] { return static_cast<float>(pick(2001) - 1000) / 250.0f; };
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i) {
        objects.push_back(GameObject::Create("T" + std::to_string(i)));
        if (i > 0 && pick(4) != 0)
            objects.back()->transform().SetParent(&objects[static_cast<std::size_t>(pick(i))]->transform(), false);
    }
    int checked = 0;
    for (int step = 0; step < 20000; ++step) {
        GameObject* o = objects[static_cast<std::size_t>(pick(static_cast<int>(objects.size())))];
        if (!o->IsAlive()) continue;
        Transform& t = o->transform();
        switch (pick(12)) {
            case 0: t.SetLocalPosition({value(), value(), value()}); break;
            case 1: t.SetLocalPosition(t.localPosition() + Vector3(0, 0, value())); break;  // along z only
            case 2: t.SetLocalPosition(t.localPosition()); break;                           // to where it is
            case 3: t.SetLocalRotation(Quaternion::Euler(value() * 40, value() * 40, value() * 40)); break;
            case 4: t.SetLocalScale({value(), value(), 1}); break;
            case 5: t.SetPosition({value(), value(), value()}); break;
            case 6: t.SetRotation(Quaternion::Euler(0, value() * 40, 0)); break;
            case 7: t.Rotate({0, value() * 10, 0}); break;
            case 8: {
                Transform& p = objects[static_cast<std::size_t>(pick(static_cast<int>(objects.size())))]->transform();
                if (p.IsAlive()) t.SetParent(pick(5) == 0 ? nullptr : &p, pick(2) == 0);
                break;
            }
            case 9:
                if (pick(40) == 0) engine::DestroyImmediate(o);
                break;
            default: {
                // A read anywhere settles the way up from there, which later changes come down again.
                const Vector3 p = t.position();
                const Quaternion q = t.rotation();
                const Vector3 s = t.lossyScale();
                ASSERT_TRUE(Bitwise(p, FreshPosition(t))) << "step " << step;
                ASSERT_TRUE(Bitwise(q, FreshRotation(t))) << "step " << step;
                ASSERT_TRUE(Bitwise(s, FreshScale(t))) << "step " << step;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// What each counter follows: a move along the parent's z is no cross move, a turn or scale is a
// change of the axes, a move to the very place or turn a transform has is no change at all, and
// a change anywhere above reaches a transform read before.
TEST(WorldPoseTest, CountersFollowTheKindsOfChange) {
    struct Case {
        const char* what;
        void (*change)(Transform& top, Transform& middle);
        bool pose, cross, axes;
    };
    const Case cases[] = {
        {"top along z", [](Transform& t, Transform&) { t.SetLocalPosition(t.localPosition() + Vector3(0, 0, 1)); },
         true, false, false},
        {"middle across", [](Transform&, Transform& m) { m.SetLocalPosition(m.localPosition() + Vector3(1, 0, 0)); },
         true, true, false},
        {"middle up", [](Transform&, Transform& m) { m.SetPosition(m.position() + Vector3(0, 1, 0)); }, true, true,
         false},
        {"top turned", [](Transform& t, Transform&) { t.SetLocalRotation(Quaternion::Euler(0, 90, 0)); }, true, true,
         true},
        {"middle scaled",
         [](Transform&, Transform& m) {
             m.SetLocalScale({2, 2, 2});
         },
         true, true, true},
        {"top set where it is", [](Transform& t, Transform&) { t.SetLocalPosition(t.localPosition()); }, false, false,
         false},
        {"top turned as it is", [](Transform& t, Transform&) { t.SetLocalRotation(t.localRotation()); }, false, false,
         false},
        {"middle to a new parent", [](Transform&, Transform& m) { m.SetParent(nullptr, true); }, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::World world;
        GameObject* top = GameObject::Create("Top");
        GameObject* middle = GameObject::Create("Middle");
        GameObject* leaf = GameObject::Create("Leaf");
        middle->transform().SetParent(&top->transform(), false);
        leaf->transform().SetParent(&middle->transform(), false);
        top->transform().SetLocalPosition({1, 2, 3});
        middle->transform().SetLocalPosition({0, 1, 0});
        const Transform& l = leaf->transform();
        const unsigned pose = l.WorldPoseVersion(), cross = l.WorldCrossVersion(), axes = l.WorldAxesVersion();
        EXPECT_EQ(l.WorldPoseVersion(), pose) << "a read changes nothing";
        c.change(top->transform(), middle->transform());
        EXPECT_EQ(l.WorldPoseVersion() != pose, c.pose);
        EXPECT_EQ(l.WorldCrossVersion() != cross, c.cross);
        EXPECT_EQ(l.WorldAxesVersion() != axes, c.axes);
        // Read once, the next change reaches it again.
        const unsigned again = l.WorldPoseVersion();
        Transform& m = middle->transform();
        m.SetLocalPosition(m.localPosition() + Vector3(0, 0, 1));
        EXPECT_NE(l.WorldPoseVersion(), again);
    }
}
