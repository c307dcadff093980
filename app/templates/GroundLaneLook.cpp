/*
 * Chooses a ground lane's look once, at start, from its position and contents, and switches its
 * colours and decorations to match. The outermost border lanes also create a separate strip that
 * extends the ground past the level. A GroundBeyond component on that strip keeps its materials
 * equal to those of the lane it came from.
 */
#include "app/templates/GroundLaneLook.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "src/hazards/Crab.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/RiverBorderLaneManager.h"

void GroundLaneLook::Start() {
    // The lane's x position, rounded, serves as its index, so the lane must be in place before
    // Start runs.
    const int x = static_cast<int>(std::lround(transform().position().x));
    const LanesSpawner* spawner = LanesSpawner::Instance.Get();
    // A count of 0 means no spawner or no lanes yet; Border and Finish are then never chosen. The
    // first match below wins, so a train lane at index 0 becomes Rails and not Start.
    const int lanes = spawner ? spawner->LaneCount() : 0;
    const auto* lane = gameObject().GetComponent<RiverBorderLaneManager>();
    if (lanes > 0 && (x < 0 || x >= lanes))
        laneKind = Kind::Border;
    else if (lane && lane->isTrain)
        laneKind = Kind::Rails;
    else if (lane && lane->obstaclesParent &&
             !lane->obstaclesParent->gameObject().GetComponentsInChildren<Crab>(true).empty())
        laneKind = Kind::Sand;
    else if (x == 0)
        laneKind = Kind::Start;
    else if (lanes > 0 && x == lanes - 1)
        laneKind = Kind::Finish;
    else
        laneKind = Kind::Grass;

    if (engine::MeshRenderer* r = ground.Get()) {
        // Comparing with 0 and not 1 matters for negative indices, since -3 % 2 is -1 in C++.
        const bool dark = laneKind == Kind::Border || (x % 2 != 0);
        for (engine::Shape& shape : r->shapes) shape.materialSlot = dark ? 1 : 0;
    }
    const int borders = spawner && spawner->outOffBoundsLanesSetConfig
                            ? static_cast<int>(spawner->outOffBoundsLanesSetConfig->riverLanesConfigArray.size())
                            : 0;
    engine::MeshRenderer* r = ground.Get();
    // With 10 lanes and 3 border lanes a side, only x = -3 and x = 12 pass, so one strip is made
    // at each end.
    if (laneKind == Kind::Border && r && !r->shapes.empty() && beyond > 0 &&
        (x == -borders || x == lanes + borders - 1)) {
        // Its own object, not part of the lane: the ground beyond is no lane's.
        engine::GameObject* rest = engine::GameObject::Create("GroundBeyond");
        rest->transform().SetPosition(r->transform().position());
        auto* look = rest->AddComponent<engine::MeshRenderer>();
        engine::Shape shape = r->shapes.front();
        const float outward = x < 0 ? -1.0f : 1.0f;
        // Moves the centre by half of both widths so the edges meet. For a lane 1 wide and beyond
        // = 40 on the left, it shifts by -20.5, and the strip runs from -0.5 to -40.5 around the
        // lane's centre. It must come before the next line overwrites the old width.
        shape.center.x += outward * (shape.size.x + beyond) / 2;
        shape.size.x = beyond;
        look->SetShape(shape);
        look->SetSharedMaterials(r->sharedMaterials());
        look->shadowCastingMode = engine::ShadowCastingMode::Off;
        auto* follow = rest->AddComponent<GroundBeyond>();
        follow->lane = r;
        follow->look = look;
    }
    // At most one of these four objects is switched on; Border and Grass switch them all off.
    if (engine::GameObject* go = rails.Get()) go->SetActive(laneKind == Kind::Rails);
    if (engine::GameObject* go = startMarking.Get()) go->SetActive(laneKind == Kind::Start);
    if (engine::GameObject* go = finishMarking.Get()) go->SetActive(laneKind == Kind::Finish);
    if (engine::GameObject* go = sand.Get()) go->SetActive(laneKind == Kind::Sand);
}

void GroundBeyond::LateUpdate() {
    const engine::MeshRenderer* from = lane.Get();
    engine::MeshRenderer* to = look.Get();
    // Sets the materials only when they differ. If the lane's renderer is gone, the strip keeps
    // the last ones it had.
    if (from && to && to->sharedMaterials() != from->sharedMaterials()) to->SetSharedMaterials(from->sharedMaterials());
}
