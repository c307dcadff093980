#pragma once
#include "src/playfield/RiverLanesSpawnConfig.h"

class RiverMovingLaneConfig : public RiverLanesSpawnConfig {
public:
    RiverMovingLaneConfig() { laneType = LaneType::WaterMoving; }

    float lanesMaxSpeed = 0;
    float lanesMinSpeed = 0;
    int maxGap = 0;  // excluded
    int minGap = 0;
    float smallLogSpawnRate = 0;   // percent
    float mediumLogSpawnRate = 0;  // percent
    float largeLogSpawnRate = 0;   // not consulted: a large log is what small and medium leave
    bool spawnSmall = false;
    bool spawnMedium = false;
    bool spawnLarge = false;
    bool hasSharkMoving = false;
    float initialBoostSpeedupAmount = 0;

protected:
    void ReadOwnFields(const engine::Json& record, const engine::JsonRead::Context& context) override;
};
