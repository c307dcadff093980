#include "app/frontend/WorldDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace frontend {

using engine::Color;
using engine::Shape;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float Pi = 3.14159265f;
constexpr int RoundSides = 12;
constexpr int SphereStacks = 6;
constexpr int SphereSlices = 10;
// The most corners a solid has (the sphere's).
constexpr std::size_t MaxMeshVertices = 2 + (SphereStacks - 1) * SphereSlices;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A solid of unit size centred on the origin: its corners and its faces, each with the outward
// normal of the unit solid.
struct UnitMesh {
    struct Face {
        int first = 0, count = 0;
        Vector3 normal, centre;
    };
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<Face> faces;

    void AddFace(std::initializer_list<int> corners) { AddFace(std::vector<int>(corners)); }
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

Vector3 Ring(int i, float y, float radius = 0.5f) {
    const float a = 2 * Pi * static_cast<float>(i) / RoundSides;
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

UnitMesh MakeCylinder() {
    UnitMesh m;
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
    m.vertices.push_back({0, -0.5f, 0});
    for (int s = 1; s < SphereStacks; ++s) {
        const float lat = -Pi / 2 + Pi * static_cast<float>(s) / SphereStacks;
        for (int i = 0; i < SphereSlices; ++i) {
            const float a = 2 * Pi * static_cast<float>(i) / SphereSlices;
            m.vertices.push_back(
                {0.5f * std::cos(lat) * std::cos(a), 0.5f * std::sin(lat), 0.5f * std::cos(lat) * std::sin(a)});
        }
    }
    const int top = static_cast<int>(m.vertices.size());
    m.vertices.push_back({0, 0.5f, 0});
    auto at = [](int stack, int slice) { return 1 + (stack - 1) * SphereSlices + slice % SphereSlices; };
    for (int i = 0; i < SphereSlices; ++i) {
        m.AddFace({0, at(1, i + 1), at(1, i)});
        for (int s = 1; s + 1 < SphereStacks; ++s) m.AddFace({at(s, i), at(s, i + 1), at(s + 1, i + 1), at(s + 1, i)});
        m.AddFace({at(SphereStacks - 1, i), at(SphereStacks - 1, i + 1), top});
    }
    return m;
}

// The same solid with its length along another axis.
UnitMesh AlongAxis(UnitMesh m, Shape::Axis axis) {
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
    static const UnitMesh box = MakeBox();
    static const std::array<UnitMesh, 3> cylinders = {AlongAxis(MakeCylinder(), Shape::Axis::X),
                                                      AlongAxis(MakeCylinder(), Shape::Axis::Y),
                                                      AlongAxis(MakeCylinder(), Shape::Axis::Z)};
    static const std::array<UnitMesh, 3> cones = {AlongAxis(MakeCone(), Shape::Axis::X),
                                                  AlongAxis(MakeCone(), Shape::Axis::Y),
                                                  AlongAxis(MakeCone(), Shape::Axis::Z)};
    static const UnitMesh sphere = MakeSphere();
    const auto axis = static_cast<std::size_t>(shape.axis);
    switch (shape.kind) {
        case Shape::Kind::Box: return box;
        case Shape::Kind::Cylinder: return cylinders[std::min<std::size_t>(axis, 2)];
        case Shape::Kind::Cone: return cones[std::min<std::size_t>(axis, 2)];
        case Shape::Kind::Sphere: return sphere;
    }
    return box;
}

// A 3 x 3 matrix by its columns.
struct Basis {
    Vector3 x, y, z;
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
        const float z = std::max(c.z, 0.0f);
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
        const bool aIn = a.z >= nearPlane, bIn = b.z >= nearPlane;
        if (aIn) out[n++] = a;
        if (aIn != bIn) out[n++] = Vector3::LerpUnclamped(a, b, (nearPlane - a.z) / (b.z - a.z));
    }
    return n;
}

Color ClampedColor(Color c) {
    auto ch = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A particle system's puff: its shapes grow and fade through each play.
float PlayFraction(const engine::ParticleSystem& ps) {
    if (!(ps.duration > 0) || !std::isfinite(ps.time)) return 0;
    return std::clamp(std::fmod(std::max(ps.time, 0.0f), ps.duration) / ps.duration, 0.0f, 1.0f);
}

// A picture's faces in slots kept from frame to frame: a slot is written over, not made anew,
// so a steady frame writes only what it draws. Points past a face's count are left as they were.
struct FaceSlots {
    std::vector<DrawList::Polygon>& slots;
    std::size_t used = 0;
    DrawList::Polygon& Next() {
        if (used == slots.size()) slots.emplace_back();
        return slots[used++];
    }
};

// An object's space in camera space: point = basis * local + origin.
struct Pose {
    Basis basis;
    Vector3 origin;
};

// A transform's own step from its space to its parent's: rotation of the scaled axes, then the
// offset (the same arithmetic as the transform's own point conversion).
Pose LocalPose(const engine::Transform& t) {
    const engine::Quaternion q = t.localRotation();
    const Vector3 s = t.localScale();
    if (q.x == 0 && q.y == 0 && q.z == 0) return {{{s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.z}}, t.localPosition()};
    // The rotation's matrix (the quaternion is kept normalised), its columns scaled.
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{Vector3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * s.x,
             Vector3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * s.y,
             Vector3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * s.z},
            t.localPosition()};
}

Pose Then(const Pose& outer, const Pose& inner) {
    return {{outer.basis * inner.basis.x, outer.basis * inner.basis.y, outer.basis * inner.basis.z},
            outer.basis * inner.origin + outer.origin};
}

// World poses up a hierarchy, one walk per renderer; the last parent's pose is kept, since
// renderers made one after the other are mostly siblings (the tiles of a log, the parts of a frog).
class PoseWalk {
public:
    Pose WorldOf(const engine::Transform& t) {
        const engine::Transform* parent = t.parent();
        if (!parent) return LocalPose(t);
        if (parent != lastParent) {
            lastParent = parent;
            lastParentPose = LocalPose(*parent);
            for (const engine::Transform* p = parent->parent(); p; p = p->parent())
                lastParentPose = Then(LocalPose(*p), lastParentPose);
        }
        return Then(lastParentPose, LocalPose(t));
    }

private:
    const engine::Transform* lastParent = nullptr;
    Pose lastParentPose;
};

// Adds the visible faces of one shape; `objectBasis` and `objectOrigin` place the object's space
// in camera space. Each corner of the solid is placed (and, when the whole solid lies before the
// near plane, projected) once, however many faces share it.
void AddShape(const View& view, const Shape& shape, const Basis& objectBasis, Vector3 objectOrigin, Color color,
              const engine::Renderer* renderer, FaceSlots& out) {
    const Basis linear{objectBasis.x * shape.size.x, objectBasis.y * shape.size.y, objectBasis.z * shape.size.z};
    const Vector3 centre = objectOrigin + objectBasis * shape.center;
    const float radius = 0.5f * std::sqrt(linear.x.SqrMagnitude() + linear.y.SqrMagnitude() + linear.z.SqrMagnitude());
    if (!Finite(centre) || !std::isfinite(radius) || !view.MayShow(centre, radius)) return;

    // Normals go through the cofactor matrix, which stays right for a flattened or mirrored solid.
    const Basis cofactor{Vector3::Cross(linear.y, linear.z), Vector3::Cross(linear.z, linear.x),
                         Vector3::Cross(linear.x, linear.y)};
    const float side = Vector3::Dot(linear.x, cofactor.x) < 0 ? -1.0f : 1.0f;

    const UnitMesh& mesh = MeshOf(shape);
    const std::size_t vertexCount = mesh.vertices.size();
    Vector3 placed[MaxMeshVertices];
    Vector2 projected[MaxMeshVertices];
    bool allInFront = true;
    for (std::size_t i = 0; i < vertexCount; ++i) {
        placed[i] = centre + linear * mesh.vertices[i];
        allInFront = allInFront && placed[i].z >= view.nearPlane;
    }
    if (allInFront)
        for (std::size_t i = 0; i < vertexCount; ++i) projected[i] = view.ToScreen(placed[i]);

    Vector3 corners[DrawList::Polygon::MaxPoints], clipped[DrawList::Polygon::MaxPoints];
    for (const UnitMesh::Face& face : mesh.faces) {
        // Faces seen edge-on cover nothing; the margin keeps rounding from showing them. The
        // test is on squares, so a face turned away costs no root: cos < -1e-4 between the unit
        // normal and the view (a normal shorter than 1e-5 counts as none).
        const Vector3 outward = cofactor * face.normal * side;
        const float length2 = outward.SqrMagnitude();
        if (!(length2 > 1e-10f)) continue;
        const Vector3 faceCentre = centre + linear * face.centre;
        const float along = view.orthographic ? outward.z : Vector3::Dot(outward, faceCentre);
        const float reach2 = view.orthographic ? length2 : length2 * faceCentre.SqrMagnitude();
        if (!(along < 0 && along * along > 1e-8f * reach2)) continue;
        const Vector3 normal = outward / std::sqrt(length2);
        const int count = std::min(face.count, DrawList::Polygon::MaxPoints - 1);
        const int* index = &mesh.indices[static_cast<std::size_t>(face.first)];
        const float light =
            WorldDrawing::Ambient + (1 - WorldDrawing::Ambient) * std::max(0.0f, Vector3::Dot(normal, view.light));
        const Color shaded = ClampedColor({color.r * light, color.g * light, color.b * light, color.a});

        if (allInFront) {
            float depth = placed[index[0]].z;
            bool beyond = depth > view.farPlane;
            for (int i = 1; i < count; ++i) {
                const float z = placed[index[i]].z;
                depth = std::max(depth, z);
                beyond = beyond && z > view.farPlane;
            }
            if (beyond) continue;
            DrawList::Polygon& p = out.Next();
            p.count = count;
            for (int i = 0; i < count; ++i) p.points[i] = projected[index[i]];
            p.color = shaded;
            p.depth = depth;
            p.renderer = renderer;
            continue;
        }

        bool behind = true, beyond = true;
        for (int i = 0; i < count; ++i) {
            corners[i] = placed[index[i]];
            behind = behind && corners[i].z < view.nearPlane;
            beyond = beyond && corners[i].z > view.farPlane;
        }
        if (behind || beyond) continue;
        const int n = ClipNear(corners, count, view.nearPlane, clipped);
        if (n < 3) continue;

        DrawList::Polygon& p = out.Next();
        p.count = n;
        for (int i = 0; i < n; ++i) p.points[i] = view.ToScreen(clipped[i]);
        p.color = shaded;
        // Ordered by the farthest corner: a ground face then goes behind what stands on it,
        // which its centre alone would not (half of a frog on a lane lies beyond the lane's middle).
        p.depth = clipped[0].z;
        for (int i = 1; i < n; ++i) p.depth = std::max(p.depth, clipped[i].z);
        p.renderer = renderer;
    }
}

// A material's main colour, when it has one. Looked up by name, so the last answer is kept:
// the shapes of a renderer, and renderers one after another, mostly share one material, and
// nothing changes a material while a picture is built.
class MainColors {
public:
    std::optional<Color> Of(const engine::Material* m) {
        if (!m) return std::nullopt;
        if (m != last) {
            last = m;
            static const std::string name = engine::Material::MainColor;
            lastColor = m->HasProperty(name) ? std::optional<Color>(m->GetColor(name)) : std::nullopt;
        }
        return lastColor;
    }

private:
    const engine::Material* last = nullptr;
    std::optional<Color> lastColor;
};

// The colour of a renderer's slot, its kind already known.
std::optional<Color> KindColor(const engine::Renderer& r, int slot, const engine::ParticleSystem* particles,
                               MainColors& mainColors) {
    const auto& slots = r.sharedMaterials();
    const engine::Material* m =
        slot >= 0 && static_cast<std::size_t>(slot) < slots.size() ? slots[static_cast<std::size_t>(slot)] : nullptr;
    if (!m && slot != 0) m = r.sharedMaterial();  // a shape whose slot is missing takes the first material
    const std::optional<Color> main = mainColors.Of(m);
    switch (r.kind()) {
        case engine::Renderer::Kind::Sprite: {
            const Color c = static_cast<const engine::SpriteRenderer&>(r).color;
            return main ? Multiply(c, *main) : c;
        }
        case engine::Renderer::Kind::Particles:
            if (!particles || !particles->isPlaying) return std::nullopt;
            return main ? Multiply(particles->startColor, *main) : particles->startColor;
        case engine::Renderer::Kind::Mesh: break;
    }
    return main ? *main : Color::Gray();
}

const engine::ParticleSystem* ParticlesOf(const engine::Renderer& r) {
    return r.kind() == engine::Renderer::Kind::Particles ? r.gameObject().GetComponent<engine::ParticleSystem>()
                                                         : nullptr;
}

}  // namespace

Color WorldDrawing::Clamped(Color c) { return ClampedColor(c); }

std::optional<Color> WorldDrawing::SlotColor(const engine::Renderer& r, int slot) {
    MainColors mainColors;
    return KindColor(r, slot, ParticlesOf(r), mainColors);
}

bool WorldDrawing::CameraUsable(const engine::Camera& camera) {
    const engine::Transform& t = camera.transform();
    const engine::Quaternion q = t.rotation();
    if (!Finite(t.position()) || !std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) ||
        !std::isfinite(q.w))
        return false;
    if (engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return false;
    if (!(camera.farClipPlane > camera.nearClipPlane) || !std::isfinite(camera.farClipPlane)) return false;
    if (camera.orthographic)
        return camera.orthographicSize > 0 && std::isfinite(camera.orthographicSize) &&
               std::isfinite(camera.nearClipPlane);
    return camera.nearClipPlane > 0 && camera.fieldOfView > 0 && camera.fieldOfView < 180;
}

// Farthest first; equal depths keep the order they were made in (a stable sort by depth). A
// radix sort on the depth's bits, turned so that unsigned order is descending depth: every
// depth is finite, and -0 is taken as +0 so the two stay equal.
void WorldDrawing::SortFarthestFirst() {
    const std::size_t n = polygonCount;
    order.resize(n);
    spare.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t bits;
        const float depth = polygons[i].depth + 0.0f;
        std::memcpy(&bits, &depth, sizeof bits);
        const std::uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
        order[i] = {~ascending, static_cast<std::uint32_t>(i)};
    }
    constexpr int Bits = 11;
    constexpr std::uint32_t Mask = (1u << Bits) - 1;
    std::uint32_t counts[1u << Bits];
    for (int shift = 0; shift < 32; shift += Bits) {
        std::fill(std::begin(counts), std::end(counts), 0u);
        for (const Order& o : order) ++counts[(o.key >> shift) & Mask];
        std::uint32_t sum = 0;
        for (std::uint32_t& c : counts) sum += std::exchange(c, sum);
        for (const Order& o : order) spare[counts[(o.key >> shift) & Mask]++] = o;
        order.swap(spare);
    }
}

void WorldDrawing::Add(const engine::Camera& camera, std::vector<DrawList::Item>& out) {
    WorldDrawing drawing;
    drawing.Draw(camera, out);
}

void WorldDrawing::Draw(const engine::Camera& camera, std::vector<DrawList::Item>& out) {
    if (!CameraUsable(camera)) return;
    const engine::Transform& ct = camera.transform();
    const engine::Quaternion inverse = engine::Quaternion::Inverse(ct.rotation().Normalized());
    View view;
    view.toCamera = {inverse * Vector3::Right(), inverse * Vector3::Up(), inverse * Vector3::Forward()};
    view.eye = ct.position();
    view.orthographic = camera.orthographic;
    view.width = static_cast<float>(engine::Screen::width());
    view.height = static_cast<float>(engine::Screen::height());
    const float aspect = view.width / view.height;
    view.tanHalfV = std::tan(camera.fieldOfView * 0.5f * Pi / 180);
    view.tanHalfH = view.tanHalfV * aspect;
    view.halfV = camera.orthographicSize;
    view.halfH = camera.orthographicSize * aspect;
    view.nearPlane = camera.nearClipPlane;
    view.farPlane = camera.farClipPlane;
    view.light = view.toCamera * LightDirection.Normalized();

    static const std::vector<Shape> unitBox{Shape{}};
    static const std::vector<Shape> flatCard{Shape::Box({}, {1, 1, 0.02f})};
    FaceSlots faces{polygons};
    engine::Runtime& runtime = engine::Runtime::Current();
    const engine::SceneData* prototypes = runtime.prototypeScene;
    PoseWalk walk;
    MainColors mainColors;
    // The renderers FindObjectsOfType would give, in the same order, without a look at any other component.
    for (engine::Renderer* r : runtime.Service<engine::Registry<engine::Renderer>>().Members()) {
        if (!r->enabled() || !engine::Findable(*r, prototypes)) continue;

        const Pose world = walk.WorldOf(r->transform());
        if (!Finite(world.origin) || !Finite(world.basis.x) || !Finite(world.basis.y) || !Finite(world.basis.z))
            continue;
        const Vector3 origin = view.ToCamera(world.origin);
        Basis basis{view.toCamera * world.basis.x, view.toCamera * world.basis.y, view.toCamera * world.basis.z};
        const bool sprite = r->kind() == engine::Renderer::Kind::Sprite;
        const std::vector<Shape>& shapes = !r->shapes.empty() ? r->shapes : sprite ? flatCard : unitBox;

        const engine::ParticleSystem* particles = ParticlesOf(*r);
        float fade = 1;
        if (particles) {
            const float f = PlayFraction(*particles);
            const float growth = 0.6f + 1.4f * f;
            fade = 1 - 0.8f * f;
            if (growth != 1) basis = {basis.x * growth, basis.y * growth, basis.z * growth};
        }
        for (const Shape& shape : shapes) {
            std::optional<Color> color = KindColor(*r, shape.materialSlot, particles, mainColors);
            if (!color || !(color->a * fade > 0)) continue;
            Color c = *color;
            c.a *= fade;
            AddShape(view, shape, basis, origin, c, r, faces);
        }
    }
    polygonCount = faces.used;
    SortFarthestFirst();
    out.reserve(out.size() + order.size());
    for (const Order& o : order) out.emplace_back(polygons[o.index]);
}

}  // namespace frontend
