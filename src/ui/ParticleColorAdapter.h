#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

// Recolours particle systems, swaps their material and optionally shows one random variant.
class ParticleColorAdapter : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> ps;
    std::vector<engine::Ref<engine::ParticleSystemRenderer>> psRenderers;
    bool random = false;
    std::vector<engine::Ref<engine::GameObject>> randomObjs;

    void ChangeColor(engine::Color color, engine::Material* mat);
};
