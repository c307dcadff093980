/*
 * Applies a colour and a material to separate lists of systems and renderers, then may pick a
 * variant.
 */
#include "src/ui/ParticleColorAdapter.h"

#include "engine/core/Random.h"

void ParticleColorAdapter::ChangeColor(engine::Color color, engine::Material* mat) {
    for (auto& system : ps)
        if (system) system->startColor = color;
    for (auto& r : psRenderers)
        if (r) r->SetSharedMaterial(mat);
    // With random off, the variants keep whatever active state they had.
    if (!random || randomObjs.empty()) return;
    const int picked = engine::Random::Range(0, static_cast<int>(randomObjs.size()));
    for (int i = 0; i < static_cast<int>(randomObjs.size()); ++i)
        if (auto* go = randomObjs[static_cast<std::size_t>(i)].Get()) go->SetActive(i == picked);
}
