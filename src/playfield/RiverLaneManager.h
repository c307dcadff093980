#pragma once
#include <vector>

#include "engine/core/Component.h"

class RiverLanesSpawnConfig;
class RiverMovingLaneConfig;
class RiverStaticLaneConfig;
class RiverPlatform;

// A water lane: stones and sinking turtles on fixed cells (static), or an endless stream of logs
// (moving). Owns the speed of its synced logs.
class RiverLaneManager : public engine::Component {
public:
    float orignalRiverSpeed = 0;
    float riverSpeed = 0;
    bool direction = false;  // false: the lane is turned 180 degrees
    bool isStatic = false;
    bool isSlowed = false;
    engine::Ref<engine::Transform> platformsParent;
    engine::Ref<engine::Transform> platformsSpawner;
    // Logs that left the stream drop out as dead handles.
    std::vector<engine::Ref<RiverPlatform>> syncedRiverPlatforms;
    engine::Ref<RiverPlatform> lastSpawnedMovingPlatform;
    engine::Ref<engine::Transform> visualOptions;  // child 0 light, child 1 dark
    bool isDark = false;

    // Log sizes returned by GetRandomizedMovingPlatform.
    static constexpr int SmallLog = 0;
    static constexpr int MediumLog = 1;
    static constexpr int LargeLog = 2;
    // A new log waits while the newest one is still at or behind this local z.
    static constexpr float SpawnClearZ = -13;

    void SpawnPlatforms(const RiverLanesSpawnConfig& riverLanesConfig);
    void ChangeRiverSpeed(float newSpeed);
    void SlowdownLane();
    void RestoreSpeed();
    void StopSpawning() { StopAllCoroutines(); }

    static int GetRandomizedMovingPlatform(const RiverMovingLaneConfig& config);
    // The size of an unforced log for a draw r in [0, 100]: large is what small and medium leave.
    static int LogSizeForDraw(const RiverMovingLaneConfig& config, float r);

private:
    engine::Routine IE_Spawner(const RiverLanesSpawnConfig* config);
    engine::Routine IE_SpawnStatic(const RiverStaticLaneConfig* config);
    engine::Routine IE_SpawnMoving(const RiverMovingLaneConfig* config);
    engine::Routine IE_DelayedAdd(engine::Ref<RiverPlatform> platform);
    RiverPlatform* MakeLog(const RiverMovingLaneConfig& config, int gap);
    void PlaceStatic(const RiverStaticLaneConfig& config, bool turtle, int z);
};
