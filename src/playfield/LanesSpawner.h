#pragma once
#include <memory>
#include <set>

#include "src/foundation/SceneSingleton.h"
#include "src/playfield/RiverLanesSpawnConfig.h"
#include "src/playfield/TerrainType.h"

namespace engine {
class Text;
}
struct AllLevelsConfig;
struct LevelRiverLanesSetConfig;

// Builds a level at level start: frame rate, terrain and music, the level goal, then the level's
// lanes one per frame, then the decorative lanes beyond both ends. Owns the carry-over of free
// cells from one lane to the next.
class LanesSpawner : public SceneSingleton<LanesSpawner> {
public:
    using TerrainType = ::TerrainType;
    using LaneType = RiverLanesSpawnConfig::LaneType;
    // A set of cells z shared by identity; absent is nullptr.
    using CellSet = std::shared_ptr<std::set<int>>;

    const AllLevelsConfig* allLevels = nullptr;
    const LevelRiverLanesSetConfig* levelRiverLanesSetConfig = nullptr;
    const LevelRiverLanesSetConfig* outOffBoundsLanesSetConfig = nullptr;  // every entry a ground lane
    const RiverLanesSpawnConfig* riverLanesConfig = nullptr;
    TerrainType terrainType = TerrainType::Summer;  // 0 to 3 once chosen
    int laneIndex = 0;
    bool waterDirection = false;
    bool elephantDirection = false;
    CellSet lastLaneUsedPositions;
    int zMax = 0;
    int currentLevel = 0;
    LaneType lastLaneType = LaneType::Ground;
    bool laneVisualOffset = false;
    engine::Ref<engine::Text> levelCounter;

    void StartGeneration(int level, int levelShown);
    void GenerateSingleLane();
    // Toggles every z from `from` to `to` in the set itself and returns it.
    static CellSet InvertPositionsInRange(CellSet originalSet, int from, int to);
    // A new set without a random share of at most trunc(count x proportion) of the elements.
    static CellSet ClearProportionOfUsedPositions(const CellSet& originalSet, float proportionToRemove);

    // The lane count N of the current level.
    int LaneCount() const;
    // The carry set of a lane starting now (ground obstacle lanes and static water lanes).
    std::set<int> CarrySet(bool ignorePrev) const;
    void StoreUsedPositions(const std::set<int>& used) { lastLaneUsedPositions = std::make_shared<std::set<int>>(used); }
    // trunc(chance x cells / 100) in single precision, at most the lane's cell count.
    static int RandomCellCount(float chancePercent, int zMax);

private:
    void SetTerrain(int level);
    engine::Routine IE_GenerateRiverLanes();
    void BuildLane(int i);
    void SpawnGroundLane(int i);
    void SpawnMovingLane(int i);
    void SpawnStaticLane(int i);
    void SpawnOutOfBoundsLane(const RiverLanesSpawnConfig* entry, int x);
};
