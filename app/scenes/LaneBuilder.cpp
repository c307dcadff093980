#include "app/scenes/LaneBuilder.h"

#include <cstddef>
#include <string>

#include "app/templates/PlayfieldTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/hazards/GameOverCollider.h"
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/LevelConfig.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/PlayfieldContent.h"
#include "src/playfield/PlayfieldGeometry.h"
#include "src/rack/GoalReachability.h"
#include "src/rack/RackContent.h"

using engine::GameObject;
using engine::Instantiate;
using engine::Templates;

namespace {

// Long enough to flank every lane of a level, its decorative lanes included.
constexpr float KillVolumeCentreX = 50;
constexpr float KillVolumeLength = 130;

// The level's level list and the playfield's must agree: the same index picks both.
void CheckLevelLists(const AllLevelsConfig& lanes) {
    auto* provider = Brio::GameModes::GameModeProvider::Instance.Get();
    const auto* mode = provider ? provider->CurrentGameMode : nullptr;
    if (!mode || !mode->levelsContainer) return;
    const std::size_t levels = mode->levelsContainer->gameLevels.size();
    if (levels > lanes.levels.size())
        engine::Log::Error("The level list '" + mode->levelsContainer->name + "' has " + std::to_string(levels) +
                           " levels but the lane levels '" + lanes.name + "' only " +
                           std::to_string(lanes.levels.size()) + "; the levels beyond have no lanes.");
}

// Kill volumes along both sides of the level, just past its edge line: a frog carried off
// the playfield on a log loses a life there. They are no enemy volumes: the logs' items drift
// through them on their way into the field and must arrive.
void AddSideKillVolumes(const AllLevelsConfig& lanes) {
    auto* provider = Brio::GameModes::GameModeProvider::Instance.Get();
    const int level = provider && provider->CurrentLevelsSystem ? provider->CurrentLevelsSystem->LevelIndex() : 0;
    if (level < 0 || level >= static_cast<int>(lanes.levels.size()) || !lanes.levels[level]) return;
    const float side =
        static_cast<float>(lanes.levels[level]->horizontalSize) + PlayfieldGeometry::SideKillVolumeBeyond;
    for (float z : {-side, side}) {
        GameObject* volume = Instantiate(Templates::Get("KillVolume"));
        volume->transform().SetPosition({KillVolumeCentreX, PlayfieldGeometry::KillVolumeCentreY, z});
        volume->transform().SetLocalScale({KillVolumeLength, 1, PlayfieldGeometry::SideKillVolumeDepth});
        auto* killer = volume->GetComponent<GameOverCollider>();
        killer->damageOptions = GameOverCollider::DamageOptions::LoseLife;
        killer->isEnemy = false;
    }
}

}  // namespace

LanesSpawner* BuildLanes() {
    ApplyPlayfieldLayerMatrix();
    // Content first, so a bad file stops the build before any object stands half-made.
    AllLevelsConfig& allLevels = PlayfieldContent::LoadAllLevels("AllLevelsConfig");
    LevelRiverLanesSetConfig& outOfBounds = PlayfieldContent::LoadLaneSet("OutOfBounds");
    RackContent::ResolveAllLevels(allLevels);
    for (const LevelConfig* level : allLevels.levels)
        if (level) GoalReachability::Check(*level);
    auto* lanes = GameObject::Create("LanesSpawner")->AddComponent<LanesSpawner>();
    lanes->allLevels = &allLevels;
    lanes->outOffBoundsLanesSetConfig = &outOfBounds;
    CheckLevelLists(*lanes->allLevels);
    AddSideKillVolumes(*lanes->allLevels);
    return lanes;
}
