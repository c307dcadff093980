/*
 * Places a lane's two edge lines symmetrically about local z 0 when the component starts.
 */
#include "app/templates/PlayableEdgeLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/PlayfieldGeometry.h"

void PlayableEdgeLook::Start() {
    const LanesSpawner* spawner = LanesSpawner::Instance.Get();
    const float edge = static_cast<float>(spawner ? spawner->zMax : 0) + PlayfieldGeometry::PlayableEdgeBeyond;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* line = lines[i].Get();
        if (!line) continue;
        const engine::Vector3 at = line->transform().localPosition();
        line->transform().SetLocalPosition({at.x, at.y, i == 0 ? -edge : edge});
        // Without a spawner the lines are still moved, to PlayableEdgeBeyond either side of 0, but
        // stay hidden.
        line->SetActive(spawner != nullptr);
    }
}
