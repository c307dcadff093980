// The world's faces as the drawing first built them: FindObjectsOfType over every component, four
// point conversions up the hierarchy per renderer, a cast per renderer and shape, corners placed
// per face and a stable sort. Kept as the independent reference the drawing is checked against.
#include "tests/app/ReferenceDrawing.h"

#include "app/frontend/WorldDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace reference {

using frontend::DrawList;
using frontend::WorldDrawing;

using engine::Color;
using engine::Shape;
using engine::Vector2;
using engine::Vector3;

namespace {

// RoundSides is also the corner count of a cylinder's or cone's cap, the largest faces built here.
// AddShape takes no more than MaxPoints - 1 corners of a face, so raising it past that would cut
// the caps short.
constexpr float Pi = 3.14159265f;
constexpr int RoundSides = 12;
constexpr int SphereStacks = 6;
constexpr int SphereSlices = 10;

// Declared ahead because AddShape uses it before its definition further down.
Color Clamped(Color c);

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A solid of unit size centred on the origin: its corners and its faces, each with the outward
// normal of the unit solid.
struct UnitMesh {
    // A face owns no corners: `first` and `count` mark its run in `indices`, which in turn points
    // into `vertices`. `centre` is the mean of its corners, and both vectors are in the unit
    // solid's space.
    struct Face {
        int first = 0, count = 0;
        Vector3 normal, centre;
    };
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<Face> faces;

    void AddFace(std::initializer_list<int> corners) { AddFace(std::vector<int>(corners)); }
    // The vertices must already be in place, as the centre and normal are worked out here. Corners
    // have to follow the outline in order, at least three of them, but either direction will do
    // because the normal is turned outward afterwards.
    void AddFace(const std::vector<int>& corners) {
        Face f;
        f.first = static_cast<int>(indices.size());
        f.count = static_cast<int>(corners.size());
        for (int c : corners) {
            indices.push_back(c);
            f.centre += vertices[static_cast<std::size_t>(c)];
        }
        f.centre = f.centre / static_cast<float>(f.count);
        const Vector3 a = vertices[static_cast<std::size_t>(corners[0])];
        // The normal from the first corner and the two that span the largest area, so a fan
        // whose first edge is short (a sphere's pole) still gives a true normal.
        Vector3 n;
        // Each cross product points along the normal with twice the area of one fan triangle as
        // its length, so in the sum large triangles count for more and one without area adds
        // nothing.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
            Vector3 c = Vector3::Cross(vertices[static_cast<std::size_t>(corners[i])] - a,
                                       vertices[static_cast<std::size_t>(corners[i + 1])] - a);
            n += c;
        }
        n = n.Normalized();
        // Every solid here is convex and centred on the origin: outward points away from it.
        if (Vector3::Dot(n, f.centre) < 0) n = -n;
        f.normal = n;
        faces.push_back(f);
    }
};

UnitMesh MakeBox() {
    UnitMesh m;
    // The bits of the index choose the signs: 1 for x, 2 for y, 4 for z. Corner 6 is 4 + 2, so it
    // lies at (-0.5, 0.5, 0.5). Neighbours in the faces below differ by a single bit, which keeps
    // each outline from crossing itself.
    for (int i = 0; i < 8; ++i)
        m.vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    m.AddFace({0, 2, 6, 4});  // -x
    m.AddFace({1, 3, 7, 5});  // +x
    m.AddFace({0, 1, 5, 4});  // -y
    m.AddFace({2, 3, 7, 6});  // +y
    m.AddFace({0, 1, 3, 2});  // -z
    m.AddFace({4, 5, 7, 6});  // +z
    return m;
}

// Point i of a circle around the y axis, 30 degrees apart with twelve sides: i = 0 lies on +x and
// i = 3 on +z.
Vector3 Ring(int i, float y, float radius = 0.5f) {
    const float a = 2 * Pi * static_cast<float>(i) / RoundSides;
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

UnitMesh MakeCylinder() {
    UnitMesh m;
    // Bottom ring first, then the top one, so the corner above i is RoundSides + i. The last side
    // wraps round: i = 11 gives j = 0 and the face 11, 0, 12, 23.
    for (int i = 0; i < RoundSides; ++i) m.vertices.push_back(Ring(i, -0.5f));
    for (int i = 0; i < RoundSides; ++i) m.vertices.push_back(Ring(i, 0.5f));
    std::vector<int> bottom, top;
    for (int i = 0; i < RoundSides; ++i) {
        const int j = (i + 1) % RoundSides;
        m.AddFace({i, j, RoundSides + j, RoundSides + i});
        bottom.push_back(i);
        top.push_back(RoundSides + i);
    }
    m.AddFace(bottom);
    m.AddFace(top);
    return m;
}

UnitMesh MakeCone() {
    UnitMesh m;
    for (int i = 0; i < RoundSides; ++i) m.vertices.push_back(Ring(i, -0.5f));
    // The tip takes index RoundSides, straight after the ring, and the side faces below refer to
    // it by that number.
    m.vertices.push_back({0, 0.5f, 0});
    std::vector<int> base;
    for (int i = 0; i < RoundSides; ++i) {
        m.AddFace({i, (i + 1) % RoundSides, RoundSides});
        base.push_back(i);
    }
    m.AddFace(base);
    return m;
}

UnitMesh MakeSphere() {
    UnitMesh m;
    // The order of the vertices is what `at` counts on: the bottom pole at 0, five rings of ten at
    // 1 to 50, then the top pole at 51.
    m.vertices.push_back({0, -0.5f, 0});
    for (int s = 1; s < SphereStacks; ++s) {
        // Latitude runs from -90 to 90 degrees in steps of 30. The loop leaves out both ends,
        // where a ring would shrink to a point; each pole is a single vertex instead.
        const float lat = -Pi / 2 + Pi * static_cast<float>(s) / SphereStacks;
        for (int i = 0; i < SphereSlices; ++i) {
            const float a = 2 * Pi * static_cast<float>(i) / SphereSlices;
            m.vertices.push_back(
                {0.5f * std::cos(lat) * std::cos(a), 0.5f * std::sin(lat), 0.5f * std::cos(lat) * std::sin(a)});
        }
    }
    const int top = static_cast<int>(m.vertices.size());
    m.vertices.push_back({0, 0.5f, 0});
    // Stacks count from 1 and slices wrap, so at(1, 10) is vertex 1 again and the last slice
    // closes onto the first.
    auto at = [](int stack, int slice) { return 1 + (stack - 1) * SphereSlices + slice % SphereSlices; };
    for (int i = 0; i < SphereSlices; ++i) {
        // Each slice is a triangle at the bottom pole, four quads between the rings and a triangle
        // at the top: 60 faces in all.
        m.AddFace({0, at(1, i + 1), at(1, i)});
        for (int s = 1; s + 1 < SphereStacks; ++s) m.AddFace({at(s, i), at(s, i + 1), at(s + 1, i + 1), at(s + 1, i)});
        m.AddFace({at(SphereStacks - 1, i), at(SphereStacks - 1, i + 1), top});
    }
    return m;
}

// The same solid with its length along another axis.
UnitMesh AlongAxis(UnitMesh m, Shape::Axis axis) {
    // Exchanging two coordinates mirrors the solid and so reverses the winding of its faces. That
    // does no harm, since the normals are swapped along with the corners and not worked out again
    // from them.
    auto swap = [axis](Vector3 v) -> Vector3 {
        if (axis == Shape::Axis::X) return {v.y, v.x, v.z};
        if (axis == Shape::Axis::Z) return {v.x, v.z, v.y};
        return v;
    };
    for (Vector3& v : m.vertices) v = swap(v);
    for (UnitMesh::Face& f : m.faces) {
        f.normal = swap(f.normal);
        f.centre = swap(f.centre);
    }
    return m;
}

const UnitMesh& MeshOf(const Shape& shape) {
    // The meshes are built once, on the first call, and shared from then on; callers get a
    // reference that stays valid.
    static const UnitMesh box = MakeBox();
    static const std::array<UnitMesh, 3> cylinders = {AlongAxis(MakeCylinder(), Shape::Axis::X),
                                                      AlongAxis(MakeCylinder(), Shape::Axis::Y),
                                                      AlongAxis(MakeCylinder(), Shape::Axis::Z)};
    static const std::array<UnitMesh, 3> cones = {AlongAxis(MakeCone(), Shape::Axis::X),
                                                  AlongAxis(MakeCone(), Shape::Axis::Y),
                                                  AlongAxis(MakeCone(), Shape::Axis::Z)};
    static const UnitMesh sphere = MakeSphere();
    // The axis value is used directly as an index, so the arrays must list X, Y, Z in the order of
    // the enum. A value out of range ends up at the last entry.
    const auto axis = static_cast<std::size_t>(shape.axis);
    switch (shape.kind) {
        case Shape::Kind::Box: return box;
        case Shape::Kind::Cylinder: return cylinders[std::min<std::size_t>(axis, 2)];
        case Shape::Kind::Cone: return cones[std::min<std::size_t>(axis, 2)];
        case Shape::Kind::Sphere: return sphere;
    }
    // Reached only for a kind outside the listed ones, which is then drawn as a box.
    return box;
}

// A 3 x 3 matrix by its columns.
struct Basis {
    Vector3 x, y, z;
    // Multiplying sums the columns weighted by the vector's parts, so each column is where the
    // matching unit axis ends up.
    Vector3 operator*(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
};

// The camera's view of the world: points into camera space (x right, y up, z ahead) and from
// there to screen pixels.
struct View {
    Basis toCamera;
    Vector3 eye;
    bool orthographic = false;
    float tanHalfV = 1, tanHalfH = 1;  // perspective: half extents at depth 1
    float halfV = 1, halfH = 1;        // orthographic: half extents in world units
    float nearPlane = 0.3f, farPlane = 1000;
    float width = 1, height = 1;
    Vector3 light;

    Vector3 ToCamera(Vector3 world) const { return toCamera * (world - eye); }
    // In perspective this divides by depth, so it may only be given points at or beyond a near
    // plane greater than zero. The view's extents map from -1..1 to 0..width and 0..height: on a
    // view 800 wide, a point on the axis lands at x = 400 and one on the right border at 800.
    Vector2 ToScreen(Vector3 c) const {
        float nx, ny;
        if (orthographic) {
            nx = c.x / halfH;
            ny = c.y / halfV;
        } else {
            nx = c.x / (c.z * tanHalfH);
            ny = c.y / (c.z * tanHalfV);
        }
        return {(nx + 1) * 0.5f * width, (ny + 1) * 0.5f * height};
    }
    // Whether a sphere around `c` (camera space) can show at all.
    bool MayShow(Vector3 c, float radius) const {
        if (c.z + radius < nearPlane || c.z - radius > farPlane) return false;
        if (orthographic) return std::fabs(c.x) - radius <= halfH && std::fabs(c.y) - radius <= halfV;
        // A centre behind the eye counts as depth 0, where the view has no width, so only the
        // radius can still bring the sphere into sight.
        const float z = std::max(c.z, 0.0f);
        // The borders slant, so the sphere reaches past one by its radius over the cosine of the
        // half angle, which is what the root yields. With a tangent of 1, depth 10 and radius 1,
        // |x| may be up to about 11.41.
        return std::fabs(c.x) <= z * tanHalfH + radius * std::sqrt(1 + tanHalfH * tanHalfH) &&
               std::fabs(c.y) <= z * tanHalfV + radius * std::sqrt(1 + tanHalfV * tanHalfV);
    }
};

// The polygon's part in front of the near plane (camera space); at most one corner more.
int ClipNear(const Vector3* in, int count, float nearPlane, Vector3* out) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3& a = in[i];
        const Vector3& b = in[(i + 1) % count];
        // A corner exactly on the plane counts as in front. Where an edge has its ends on
        // different sides the depths differ, so the division below cannot be by zero.
        const bool aIn = a.z >= nearPlane, bIn = b.z >= nearPlane;
        if (aIn) out[n++] = a;
        // The new corner lies on the plane itself: from z = 0.1 to z = 0.5 with the plane at 0.3,
        // the fraction is 0.2 / 0.4 = 0.5. A square with one corner behind gives three kept
        // corners and two new ones, five in all, so `out` needs room for count + 1.
        if (aIn != bIn) out[n++] = Vector3::LerpUnclamped(a, b, (nearPlane - a.z) / (b.z - a.z));
    }
    return n;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A particle system's puff: its shapes grow and fade through each play.
float PlayFraction(const engine::ParticleSystem& ps) {
    // Written as a negated comparison so that a NaN duration is turned away along with zero and
    // negative ones.
    if (!(ps.duration > 0) || !std::isfinite(ps.time)) return 0;
    // Time wraps at each duration, so 7 seconds into a system of 5 gives 0.4. A negative time
    // counts as the start.
    return std::clamp(std::fmod(std::max(ps.time, 0.0f), ps.duration) / ps.duration, 0.0f, 1.0f);
}

// Adds the visible faces of one shape; `objectBasis` and `objectOrigin` place the object's space
// in camera space.
void AddShape(const View& view, const Shape& shape, const Basis& objectBasis, Vector3 objectOrigin, Color color,
              const engine::Renderer* renderer, std::vector<DrawList::Polygon>& out) {
    // The unit solids are one unit across, so scaling the columns by the shape's size gives its
    // full extents. The shape's centre goes through the unscaled basis below, as it is not
    // measured in sizes.
    const Basis linear{objectBasis.x * shape.size.x, objectBasis.y * shape.size.y, objectBasis.z * shape.size.z};
    const Vector3 centre = objectOrigin + objectBasis * shape.center;
    // Half the box's diagonal when the axes are at right angles: extents of 2, 2 and 1 give 1.5,
    // the distance from centre to corner.
    const float radius = 0.5f * std::sqrt(linear.x.SqrMagnitude() + linear.y.SqrMagnitude() + linear.z.SqrMagnitude());
    if (!Finite(centre) || !std::isfinite(radius) || !view.MayShow(centre, radius)) return;

    // Normals go through the cofactor matrix, which stays right for a flattened or mirrored solid.
    const Basis cofactor{Vector3::Cross(linear.y, linear.z), Vector3::Cross(linear.z, linear.x),
                         Vector3::Cross(linear.x, linear.y)};
    // A mirrored basis has a negative determinant and its cofactors point inward. With x reversed,
    // the +x face's normal stays (1, 0, 0) until this factor turns it to (-1, 0, 0), the side
    // where the face now lies.
    const float side = Vector3::Dot(linear.x, cofactor.x) < 0 ? -1.0f : 1.0f;

    const UnitMesh& mesh = MeshOf(shape);
    Vector3 corners[DrawList::Polygon::MaxPoints], clipped[DrawList::Polygon::MaxPoints];
    for (const UnitMesh::Face& face : mesh.faces) {
        const Vector3 normal = (cofactor * face.normal * side).Normalized();
        // The eye is the origin of camera space, so this point is also the line of sight to the
        // face. In perspective that line decides whether the face is turned toward the viewer; in
        // orthographic view all sight runs along z.
        const Vector3 faceCentre = centre + linear * face.centre;
        // Faces seen edge-on cover nothing; the margin keeps rounding from showing them.
        const bool facing =
            view.orthographic ? normal.z < -1e-4f : Vector3::Dot(normal, faceCentre) < -1e-4f * faceCentre.Magnitude();
        // A solid flattened to nothing along one axis has zero cofactors for its other two, so its
        // side faces have no direction and are left out while the two flat ones remain.
        if (!facing || normal == Vector3{}) continue;
        // One place is held back for the corner that clipping may add, in `clipped` as well as in
        // the polygon's own points.
        const int count = std::min(face.count, DrawList::Polygon::MaxPoints - 1);
        // A face is dropped only when all its corners are beyond the same plane. One that crosses
        // the near plane is clipped below; one that crosses the far plane is drawn whole.
        bool behind = true, beyond = true;
        for (int i = 0; i < count; ++i) {
            const int index = mesh.indices[static_cast<std::size_t>(face.first + i)];
            corners[i] = centre + linear * mesh.vertices[static_cast<std::size_t>(index)];
            behind = behind && corners[i].z < view.nearPlane;
            beyond = beyond && corners[i].z > view.farPlane;
        }
        if (behind || beyond) continue;
        const int n = ClipNear(corners, count, view.nearPlane, clipped);
        if (n < 3) continue;

        DrawList::Polygon p;
        p.count = n;
        for (int i = 0; i < n; ++i) p.points[i] = view.ToScreen(clipped[i]);
        // A face turned away from the light keeps the ambient share and one square to it gets the
        // full colour. The normal and the light are both in camera space, and alpha is left unlit.
        const float light =
            WorldDrawing::Ambient + (1 - WorldDrawing::Ambient) * std::max(0.0f, Vector3::Dot(normal, view.light));
        p.color = Clamped({color.r * light, color.g * light, color.b * light, color.a});
        // Ordered by the farthest corner: a ground face then goes behind what stands on it,
        // which its centre alone would not (half of a frog on a lane lies beyond the lane's middle).
        p.depth = clipped[0].z;
        for (int i = 1; i < n; ++i) p.depth = std::max(p.depth, clipped[i].z);
        p.renderer = renderer;
        out.push_back(p);
    }
}

Color Clamped(Color c) {
    // The finite test comes first because clamp would pass a NaN through. Infinite channels become
    // 0 too, not 1.
    auto ch = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// The colour before lighting, or nothing when the shape is not to be drawn, which happens for a
// particle renderer without a system or with one that is not playing.
std::optional<Color> SlotColor(const engine::Renderer& r, int slot) {
    const auto& slots = r.sharedMaterials();
    const engine::Material* m =
        slot >= 0 && static_cast<std::size_t>(slot) < slots.size() ? slots[static_cast<std::size_t>(slot)] : nullptr;
    if (!m && slot != 0) m = r.sharedMaterial();  // a shape whose slot is missing takes the first material
    // A material without a main colour counts as no material: a sprite or particle system then
    // keeps its own colour untinted, and other renderers turn gray.
    const bool hasColor = m && m->HasProperty(engine::Material::MainColor);
    if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&r))
        return hasColor ? Multiply(sprite->color, m->color()) : sprite->color;
    if (dynamic_cast<const engine::ParticleSystemRenderer*>(&r)) {
        auto* ps = r.gameObject().GetComponent<engine::ParticleSystem>();
        if (!ps || !ps->isPlaying) return std::nullopt;
        return hasColor ? Multiply(ps->startColor, m->color()) : ps->startColor;
    }
    return hasColor ? m->color() : Color::Gray();
}

// Turns away cameras whose numbers would spoil the projection in Faces, such as an empty screen
// that leaves the aspect without a meaning.
bool CameraUsable(const engine::Camera& camera) {
    const engine::Transform& t = camera.transform();
    const engine::Quaternion q = t.rotation();
    if (!Finite(t.position()) || !std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) ||
        !std::isfinite(q.w))
        return false;
    if (engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return false;
    // The negated test also catches a NaN in either plane.
    if (!(camera.farClipPlane > camera.nearClipPlane) || !std::isfinite(camera.farClipPlane)) return false;
    if (camera.orthographic)
        return camera.orthographicSize > 0 && std::isfinite(camera.orthographicSize) &&
               std::isfinite(camera.nearClipPlane);
    // Perspective needs a near plane above zero, since ToScreen divides by depths that begin
    // there, and an angle below 180, whose half has no finite tangent. An orthographic camera may
    // have its near plane at zero or behind it.
    return camera.nearClipPlane > 0 && camera.fieldOfView > 0 && camera.fieldOfView < 180;
}

}  // namespace

std::vector<DrawList::Polygon> Faces(const engine::Camera& camera) {
    if (!CameraUsable(camera)) return {};
    const engine::Transform& ct = camera.transform();
    const engine::Quaternion inverse = engine::Quaternion::Inverse(ct.rotation().Normalized());
    View view;
    // The camera's inverse rotation applied to each world axis gives the columns that take world
    // directions into camera space.
    view.toCamera = {inverse * Vector3::Right(), inverse * Vector3::Up(), inverse * Vector3::Forward()};
    view.eye = ct.position();
    view.orthographic = camera.orthographic;
    view.width = static_cast<float>(engine::Screen::width());
    view.height = static_cast<float>(engine::Screen::height());
    const float aspect = view.width / view.height;
    // The field of view is the vertical one and the width follows from the aspect: 60 degrees
    // gives 0.577, and at 16:9 the horizontal value is 1.026.
    view.tanHalfV = std::tan(camera.fieldOfView * 0.5f * Pi / 180);
    view.tanHalfH = view.tanHalfV * aspect;
    view.halfV = camera.orthographicSize;
    view.halfH = camera.orthographicSize * aspect;
    view.nearPlane = camera.nearClipPlane;
    view.farPlane = camera.farClipPlane;
    // Turned into camera space once here, because AddShape compares it with normals that are
    // already there.
    view.light = view.toCamera * WorldDrawing::LightDirection.Normalized();

    static const std::vector<Shape> unitBox{Shape{}};
    static const std::vector<Shape> flatCard{Shape::Box({}, {1, 1, 0.02f})};
    std::vector<DrawList::Polygon> polygons;
    for (engine::Renderer* r : engine::FindObjectsOfType<engine::Renderer>()) {
        if (!r->enabled()) continue;
        const engine::Transform& t = r->transform();
        const Vector3 origin = t.TransformPoint({0, 0, 0});
        // Differences of transformed points carry the whole hierarchy's rotation and scale without
        // its position, which stays in `origin`.
        const Vector3 ax = t.TransformPoint({1, 0, 0}) - origin, ay = t.TransformPoint({0, 1, 0}) - origin,
                      az = t.TransformPoint({0, 0, 1}) - origin;
        if (!Finite(origin) || !Finite(ax) || !Finite(ay) || !Finite(az)) continue;
        Basis basis{view.toCamera * ax, view.toCamera * ay, view.toCamera * az};
        const bool sprite = dynamic_cast<const engine::SpriteRenderer*>(r) != nullptr;
        const std::vector<Shape>& shapes = !r->shapes.empty() ? r->shapes : sprite ? flatCard : unitBox;

        // Over one play a puff grows from 0.6 to nearly 2 times its size while its alpha falls
        // from 1 toward 0.2; halfway through they are 1.3 and 0.6.
        float growth = 1, fade = 1;
        if (dynamic_cast<const engine::ParticleSystemRenderer*>(r))
            if (auto* ps = r->gameObject().GetComponent<engine::ParticleSystem>()) {
                const float f = PlayFraction(*ps);
                growth = 0.6f + 1.4f * f;
                fade = 1 - 0.8f * f;
            }
        // Only the axes grow, so the puff swells around its object's origin and shapes set off
        // from it move outward.
        if (growth != 1) basis = {basis.x * growth, basis.y * growth, basis.z * growth};

        for (const Shape& shape : shapes) {
            std::optional<Color> color = SlotColor(*r, shape.materialSlot);
            // Skips what would be fully transparent, and a NaN alpha as well, since it fails the
            // comparison.
            if (!color || !(color->a * fade > 0)) continue;
            Color c = *color;
            c.a *= fade;
            AddShape(view, shape, basis, view.ToCamera(origin), c, r, polygons);
        }
    }
    // Indices are sorted in place of the polygons themselves. Faces of equal depth keep the order
    // they were added in, by renderer, then shape, then face, so the result does not waver between
    // them.
    std::vector<std::size_t> order(polygons.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return polygons[a].depth > polygons[b].depth; });
    std::vector<DrawList::Polygon> out;
    for (std::size_t i : order) out.push_back(polygons[i]);
    return out;
}

}  // namespace reference
