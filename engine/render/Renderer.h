#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Shape.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// What the front end draws an object with: the shapes it draws, its material slots and shadow
// settings. Slot 0 is "the" material. Writing through material() never changes a shared asset.
class Renderer : public Component {
public:
    // What a renderer draws beside its shapes' material colour, fixed by its class, so the
    // drawing needs no cast to learn it.
    enum class Kind { Mesh, Sprite, Particles };

    Renderer() { membership.Join(this); }
    Kind kind() const { return drawKind; }

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // The solids drawn, in the object's space; a renderer with none draws a unit box, so an
    // object that forgot its shape still shows.
    std::vector<Shape> shapes;
    void SetShape(const Shape& shape) { shapes.assign(1, shape); }
    void AddShape(const Shape& shape) { shapes.push_back(shape); }

    // Slot 0 as a copy of this renderer's own, made on the first call; never nullptr.
    Material* material();
    // Slot 0 as it is used now (the own copy once made), or nullptr.
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* m);

    // Every slot as an own copy, made on the first call for each slot.
    std::vector<Material*> materials();
    const std::vector<Material*>& sharedMaterials() const { return slots; }
    void SetSharedMaterials(std::vector<Material*> ms);

    // A copy of `source` that lives as long as this renderer, for a component that swaps
    // materials in and writes them (so play never writes the shared asset). One copy per source.
    Material* OwnInstance(const Material& source);

protected:
    explicit Renderer(Kind kind) : drawKind(kind) { membership.Join(this); }

private:
    Material* OwnCopy(std::size_t slot);
    bool Owns(const Material* m) const;
    void RetireIfUnused(Material* m);
    // A copy set back into a slot after it was replaced is this renderer's again.
    void Adopt(Material* m);

    std::vector<Material*> slots;
    std::vector<std::unique_ptr<Material>> copies;
    // Copies replaced in their slot; kept a while so a pointer taken this frame stays valid.
    std::vector<std::unique_ptr<Material>> retired;
    std::vector<std::pair<const Material*, std::unique_ptr<Material>>> instances;
    Kind drawKind = Kind::Mesh;
    // Last, so the renderer leaves its registry before anything else of it goes.
    Registry<Renderer>::Membership membership;
};

}  // namespace engine
