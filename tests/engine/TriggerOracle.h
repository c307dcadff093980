// An oracle for trigger contacts that knows nothing of the physics world: world boxes come from the
// transforms alone (local position, rotation and scale, walked up to the root in double
// precision), and the contacts the colliders were told of are held against them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace trigger_oracle {

using engine::Collider;
using engine::Transform;

struct DVec {
    double x = 0, y = 0, z = 0;
    double operator[](int k) const { return k == 0 ? x : (k == 1 ? y : z); }
};
inline DVec operator+(DVec a, DVec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline DVec operator*(DVec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline DVec Cross(DVec a, DVec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Length(DVec a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
inline DVec D(engine::Vector3 v) { return {v.x, v.y, v.z}; }

// x -> axes * x + origin.
struct Pose {
    DVec axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    DVec origin;
    // The largest coordinate met on the way down from the root: a float pose carries rounding of
    // that size, however near the origin it ends.
    double magnitude = 0;
    DVec Direction(DVec d) const { return axis[0] * d.x + axis[1] * d.y + axis[2] * d.z; }
    DVec Point(DVec p) const { return Direction(p) + origin; }
};

inline DVec Rotate(engine::Quaternion q, DVec v) {
    const DVec u{q.x, q.y, q.z};
    const DVec t = Cross(u, v) * 2.0;
    return v + t * static_cast<double>(q.w) + Cross(u, t);
}

inline Pose LocalPose(const Transform& t) {
    const engine::Quaternion q = t.localRotation();
    const engine::Vector3 s = t.localScale();
    Pose p;
    p.axis[0] = Rotate(q, {s.x, 0, 0});
    p.axis[1] = Rotate(q, {0, s.y, 0});
    p.axis[2] = Rotate(q, {0, 0, s.z});
    p.origin = D(t.localPosition());
    return p;
}

inline Pose WorldPose(const Transform& t) {
    const Pose local = LocalPose(t);
    if (!t.parent()) return local;
    const Pose parent = WorldPose(*t.parent());
    Pose w;
    for (int i = 0; i < 3; ++i) w.axis[i] = parent.Direction(local.axis[i]);
    const DVec offset = parent.Direction(local.origin);
    w.origin = offset + parent.origin;
    w.magnitude = parent.magnitude;
    for (int k = 0; k < 3; ++k)
        w.magnitude =
            std::max({w.magnitude, std::fabs(offset[k]), std::fabs(parent.origin[k]), std::fabs(w.origin[k])});
    return w;
}

struct Shape {
    bool valid = false;
    bool sphere = false;
    double mn[3]{}, mx[3]{};
    DVec centre;
    double radius = 0;
    double magnitude = 0;  // of the pose it came from
};

inline Shape ShapeOf(const Collider& c) {
    const Pose w = WorldPose(c.transform());
    Shape s;
    s.magnitude = w.magnitude;
    s.centre = w.Point(D(c.center()));
    double e[3];
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&c)) {
        s.sphere = true;
        s.radius = std::fabs(sphere->radius()) * std::max({Length(w.axis[0]), Length(w.axis[1]), Length(w.axis[2])});
        e[0] = e[1] = e[2] = s.radius;
    } else {
        const auto& box = dynamic_cast<const engine::BoxCollider&>(c);
        const DVec h = D(box.size()) * 0.5;
        for (int k = 0; k < 3; ++k)
            e[k] = std::fabs(w.axis[0][k] * h.x) + std::fabs(w.axis[1][k] * h.y) + std::fabs(w.axis[2][k] * h.z);
    }
    s.valid = std::isfinite(s.radius);
    for (int k = 0; k < 3; ++k) {
        s.mn[k] = s.centre[k] - e[k];
        s.mx[k] = s.centre[k] + e[k];
        s.valid = s.valid && std::isfinite(s.mn[k]) && std::isfinite(s.mx[k]);
    }
    return s;
}

enum class Verdict { Apart, Overlap, Unsure };

// Open shapes: touching is apart. Within the rounding a float world pose may carry, either answer
// is right.
inline Verdict Judge(const Shape& a, const Shape& b) {
    if (!a.valid || !b.valid) return Verdict::Apart;
    double scale = std::max({1.0, a.magnitude, b.magnitude});
    for (int k = 0; k < 3; ++k)
        scale = std::max({scale, std::fabs(a.mn[k]), std::fabs(a.mx[k]), std::fabs(b.mn[k]), std::fabs(b.mx[k])});
    const double tolerance = 4e-6 * scale;
    double depth;
    auto distanceToBox = [](DVec p, const Shape& box) {
        double s = 0;
        for (int k = 0; k < 3; ++k) {
            const double v = p[k] < box.mn[k] ? box.mn[k] - p[k] : (p[k] > box.mx[k] ? p[k] - box.mx[k] : 0.0);
            s += v * v;
        }
        return std::sqrt(s);
    };
    if (a.sphere && b.sphere) {
        const DVec d{a.centre.x - b.centre.x, a.centre.y - b.centre.y, a.centre.z - b.centre.z};
        depth = a.radius + b.radius - Length(d);
    } else if (a.sphere || b.sphere) {
        const Shape& ball = a.sphere ? a : b;
        const Shape& box = a.sphere ? b : a;
        depth = ball.radius - distanceToBox(ball.centre, box);
    } else {
        depth = 1e300;
        for (int k = 0; k < 3; ++k) depth = std::min(depth, std::min(a.mx[k], b.mx[k]) - std::max(a.mn[k], b.mn[k]));
    }
    if (depth > tolerance) return Verdict::Overlap;
    if (depth < -tolerance) return Verdict::Apart;
    return Verdict::Unsure;
}

// The contacts each collider was told of, by enter and exit.
struct Ledger {
    std::map<const Collider*, std::set<const Collider*>> open;
    std::vector<std::string> faults;  // enters twice, exits without an enter

    void Enter(const Collider* self, const Collider* other) {
        if (!open[self].insert(other).second) faults.push_back(self->gameObject().name() + " entered twice");
    }
    void Exit(const Collider* self, const Collider* other) {
        if (open[self].erase(other) != 1) faults.push_back(self->gameObject().name() + " exit without enter");
    }
    // Pairs of a collider switched off or destroyed end silently.
    void Forget(const Collider* c) {
        for (const Collider* o : open[c]) open[o].erase(c);
        open[c].clear();
    }
};

// Hears its object's contacts (one collider an object) for the ledger.
struct Ear : engine::Component {
    Ledger* ledger = nullptr;
    void OnTriggerEnter(Collider& other) override { ledger->Enter(GetComponent<Collider>(), &other); }
    void OnTriggerExit(Collider& other) override { ledger->Exit(GetComponent<Collider>(), &other); }
    // Its object going inactive (also by a parent, or by a move under an inactive one) ends its
    // collider's pairs silently, even when it comes back within the same step.
    void OnDisable() override {
        if (Collider* c = GetComponent<Collider>()) ledger->Forget(c);
    }
};

struct Mismatches {
    long late = 0, falseContacts = 0, pairs = 0;
    std::vector<std::string> first;
};

// Holds the told contacts of `colliders` against the overlaps of their transforms' boxes. Colliders
// that are off must hold no contacts.
inline void Compare(Ledger& ledger, const std::vector<Collider*>& colliders, Mismatches& out, const std::string& when) {
    std::vector<Shape> shapes;
    std::vector<bool> live;
    for (Collider* c : colliders) {
        live.push_back(c->isActiveAndEnabled());
        shapes.push_back(live.back() ? ShapeOf(*c) : Shape{});
        if (!live.back() && !ledger.open[c].empty()) {
            ++out.falseContacts;
            if (out.first.size() < 8) out.first.push_back(when + ": " + c->gameObject().name() + " off but in contact");
        }
    }
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            if (!live[i] || !live[j]) continue;
            Collider* a = colliders[i];
            Collider* b = colliders[j];
            ++out.pairs;
            const bool told = ledger.open[a].count(b) == 1;
            if (told != (ledger.open[b].count(a) == 1)) {
                ++out.falseContacts;
                if (out.first.size() < 8) out.first.push_back(when + ": one-sided " + a->gameObject().name());
            }
            if (&a->gameObject() == &b->gameObject()) continue;
            const bool meets =
                (a->isTrigger() || b->isTrigger()) &&
                !engine::Physics::GetIgnoreLayerCollision(a->gameObject().layer(), b->gameObject().layer());
            const Verdict v = meets ? Judge(shapes[i], shapes[j]) : Verdict::Apart;
            if (v == Verdict::Unsure) continue;
            const bool want = v == Verdict::Overlap;
            if (want == told) continue;
            (want ? out.late : out.falseContacts) += 1;
            if (out.first.size() < 8)
                out.first.push_back(when + ": " + a->gameObject().name() + "/" + b->gameObject().name() +
                                    (want ? " overlap not told" : " told but apart"));
        }
}

inline ::testing::AssertionResult Clean(const Ledger& ledger, const Mismatches& m) {
    if (m.late == 0 && m.falseContacts == 0 && ledger.faults.empty()) return ::testing::AssertionSuccess();
    std::ostringstream s;
    s << m.late << " late or missed, " << m.falseContacts << " false, " << ledger.faults.size() << " ledger faults";
    for (const auto& line : m.first) s << "\n  " << line;
    for (std::size_t i = 0; i < std::min<std::size_t>(ledger.faults.size(), 4); ++i) s << "\n  " << ledger.faults[i];
    return ::testing::AssertionFailure() << s.str();
}

}  // namespace trigger_oracle
