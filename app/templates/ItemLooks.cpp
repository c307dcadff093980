#include "app/templates/ItemLooks.h"

#include <vector>

#include "app/templates/Looks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "src/playfield/Billboard.h"
#include "src/rack/CollectibleObj.h"

using engine::Shape;

namespace {

// Centred on the item's middle, about half a cell across.
std::vector<Shape> ShapesOf(const std::string& kind) {
    using A = Shape::Axis;
    if (kind == "Apple")
        return {Shape::Sphere({0, 0, 0}, {0.42f, 0.38f, 0.42f}), Shape::Cylinder({0, 0.22f, 0}, {0.04f, 0.12f, 0.04f}, A::Y, 1),
                Shape::Sphere({0.04f, 0.25f, 0.06f}, {0.05f, 0.04f, 0.12f}, 2)};
    if (kind == "Pear")
        return {Shape::Sphere({0, -0.06f, 0}, 0.36f), Shape::Cone({0, 0.15f, 0}, {0.26f, 0.3f, 0.26f}),
                Shape::Cylinder({0, 0.33f, 0}, {0.04f, 0.1f, 0.04f}, A::Y, 1)};
    if (kind == "Cherry")
        return {Shape::Sphere({0, -0.1f, 0.12f}, 0.24f), Shape::Sphere({0, -0.08f, -0.12f}, 0.24f),
                Shape::Box({0, 0.1f, 0}, {0.03f, 0.3f, 0.2f}, 1), Shape::Sphere({0, 0.26f, 0.04f}, {0.05f, 0.04f, 0.12f}, 2)};
    if (kind == "Grape")
        return {Shape::Sphere({0, 0.12f, 0.09f}, 0.17f), Shape::Sphere({0, 0.12f, -0.09f}, 0.17f),
                Shape::Sphere({0.09f, 0.12f, 0}, 0.17f),  Shape::Sphere({0, -0.02f, 0.06f}, 0.17f),
                Shape::Sphere({0, -0.02f, -0.08f}, 0.17f), Shape::Sphere({0, -0.15f, 0}, 0.16f),
                Shape::Sphere({0, 0.26f, 0}, {0.05f, 0.04f, 0.14f}, 2)};
    if (kind == "Lemon")
        return {Shape::Sphere({0, 0, 0}, {0.33f, 0.33f, 0.46f}), Shape::Sphere({0, 0, 0.22f}, 0.08f),
                Shape::Sphere({0, 0, -0.22f}, 0.08f)};
    if (kind == "Plum")
        return {Shape::Sphere({0, 0, 0}, {0.36f, 0.4f, 0.36f}), Shape::Cylinder({0, 0.22f, 0}, {0.03f, 0.08f, 0.03f}, A::Y, 1)};
    if (kind == "Coin")
        return {Shape::Cylinder({0, 0, 0}, {0.46f, 0.46f, 0.07f}, A::Z), Shape::Cylinder({0, 0, 0.01f}, {0.3f, 0.3f, 0.07f}, A::Z, 1)};
    if (kind == "Heart")
        return {Shape::Sphere({0.1f, 0.06f, 0}, {0.24f, 0.24f, 0.16f}), Shape::Sphere({-0.1f, 0.06f, 0}, {0.24f, 0.24f, 0.16f}),
                Shape::Cone({0, -0.1f, 0}, {0.4f, -0.26f, 0.16f})};
    if (kind == "Star")
        return {Shape::Sphere({0, 0, 0}, {0.24f, 0.24f, 0.12f}), Shape::Cone({0, 0.17f, 0}, {0.16f, 0.2f, 0.1f}),
                Shape::Cone({0.16f, 0.04f, 0}, {0.2f, 0.14f, 0.1f}, A::X), Shape::Cone({-0.16f, 0.04f, 0}, {-0.2f, 0.14f, 0.1f}, A::X),
                Shape::Cone({0.1f, -0.15f, 0}, {0.14f, -0.2f, 0.1f}), Shape::Cone({-0.1f, -0.15f, 0}, {0.14f, -0.2f, 0.1f})};
    return {Shape::Sphere({0, 0, 0}, 0.4f)};
}

}  // namespace

void ItemLooks::Apply(CollectibleObj& item, const std::string& kind) {
    const bool facesCamera = kind == "Coin" || kind == "Heart" || kind == "Star";
    const bool matchItem = !facesCamera;
    for (engine::MeshRenderer* r : item.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::GameObject& go = r->gameObject();
        if (go.name() == "Outline") {
            r->SetShape(Shape::Cylinder({0, 0.01f, 0}, {0.5f, 0.01f, 0.5f}));
            r->SetSharedMaterial(Looks::Material("ItemShadow"));
            continue;
        }
        // The middle of the item half a cell up, so turning to the camera spins it in place.
        go.transform().SetLocalPosition({0, 0.3f, 0});
        r->shapes = ShapesOf(kind);
        const std::string base = matchItem ? "Item_" + kind : kind;
        r->SetSharedMaterials({Looks::Material(base), Looks::Material(matchItem ? "Stem" : base + "Inner"),
                               Looks::Material("Leaf")});
        if (facesCamera) go.AddComponent<Billboard>();
    }
}
