#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// What the front end draws an object with: its material slots and shadow settings.
// Slot 0 is "the" material. Writing through material() never changes a shared asset.
class Renderer : public Component {
public:
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // Slot 0 as a copy of this renderer's own, made on the first call; never nullptr.
    Material* material();
    // Slot 0 as it is used now (the own copy once made), or nullptr.
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* m);

    // Every slot as an own copy, made on the first call for each slot.
    std::vector<Material*> materials();
    const std::vector<Material*>& sharedMaterials() const { return slots; }
    void SetSharedMaterials(std::vector<Material*> ms);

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
};

}  // namespace engine
