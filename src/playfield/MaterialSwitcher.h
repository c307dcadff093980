#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

// Swaps an object's materials for the set of the level's terrain at start.
class MaterialSwitcher : public engine::Component {
public:
    struct Terrains {
        std::vector<engine::Material*> replacementMaterials;
    };

    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<Terrains> terrains;  // indexed by terrain 0 to 3

    void Start() override;
};
