#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Template;
}  // namespace engine
namespace Brio::Haptics {
struct HapticsSettings;
}
class GroundLaneConfig;

// A ground lane: birds that cross it, and one of three kinds: a train lane, a crab lane, or an
// obstacle lane with obstacles, items, a star, code-placed crabs and a trampoline.
class RiverBorderLaneManager : public engine::Component {
public:
    // Everything the lane creates goes here; x across lanes, y up, z along the lane.
    engine::Ref<engine::Transform> obstaclesParent;
    engine::Ref<engine::Transform> visualParent;    // the eight visual variants
    engine::Ref<engine::Transform> selectedVisual;  // absent on out-of-bounds lanes
    std::vector<engine::Ref<engine::Animator>> laneAnimators;
    bool isTrain = false;
    const Brio::Haptics::HapticsSettings* hapticsSettings = nullptr;
    // Rings while a train lane's warning runs: from the warning's start until the train is past.
    engine::Ref<engine::AudioSource> trainWarningSound;

    // Places beyond the edges; the first three are named so.
    static constexpr const char* BeyondEdgeName = "ObsNewTest";

    void SpawnPlatforms(const GroundLaneConfig& riverLanesConfig);

    void Update() override;

private:
    engine::Routine IE_Spawner(const GroundLaneConfig* config);
    engine::Routine IE_ObstaclesLaneSpawn(const GroundLaneConfig* config);
    engine::Routine IE_CrabLaneSpawn(const GroundLaneConfig* config);
    engine::Routine IE_TrainLaneSpawn(const GroundLaneConfig* config);
    engine::Routine IE_TrainHaptic();
    engine::Routine IE_WarningUntilPassed(engine::Ref<engine::GameObject> train, float d);
    void SetWarningSound(bool on);
    engine::Routine IE_BirdSpawn(const GroundLaneConfig* config);

    engine::GameObject* PlaceObstacle(const GroundLaneConfig& config, int z);
    void PlaceItem(const engine::Template* item, int z);
    void PlaceCrab(const GroundLaneConfig& config, int z, bool setSpeed);
    void SetTrainSignals(bool on);
};
