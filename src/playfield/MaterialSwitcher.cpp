/*
 * Picks the material set that matches the spawner's terrain and puts it on the object's renderer,
 * its particle system's renderer, or both.
 */
#include "src/playfield/MaterialSwitcher.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "src/playfield/LanesSpawner.h"

void MaterialSwitcher::Start() {
    int t = 0;
    if (LanesSpawner* spawner = LanesSpawner::Instance.Get()) {
        const int terrain = static_cast<int>(spawner->terrainType);
        // Without a spawner, or with a terrain outside 1 to 3, t stays 0 and the first set is
        // used, so that set doubles as the fallback.
        if (terrain >= 1 && terrain <= 3) t = terrain;
    }
    if (t >= static_cast<int>(terrains.size())) {
        if (renderer || particleSystem)
            engine::Log::Error("MaterialSwitcher on '" + gameObject().name() + "' has no material set for terrain " +
                               std::to_string(t));
        return;
    }
    const auto& materials = terrains[t].replacementMaterials;
    if (renderer) renderer->SetSharedMaterials(materials);
    if (particleSystem)
        if (auto* particles = particleSystem->gameObject().GetComponent<engine::ParticleSystemRenderer>())
            particles->SetSharedMaterials(materials);
}
