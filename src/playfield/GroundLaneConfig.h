#pragma once
#include "src/playfield/RiverLanesSpawnConfig.h"

class GroundLaneConfig : public RiverLanesSpawnConfig {
public:
    GroundLaneConfig() { laneType = LaneType::Ground; }

    // obstacles
    float obstacleSpawnChance = 0;  // percent
    bool hasRandomObstaclesSpawnChance = false;
    std::vector<int> obstaclesSpawnPositions;  // one code per cell, entry zMax + z
    bool ignorePrev = true;
    // bird spawner
    bool hasBird = false;
    float birdFrequencyMin = 20;
    float birdFrequencyMax = 30;
    bool alwaysDropItem = false;
    int minItemsDropped = 2;
    int maxItemsDropped = 5;  // excluded
    bool instantSpawnBird = false;
    // train
    bool isTrainLane = false;
    float trainSpeed = 0;
    float trainFrequencyMin = 0;
    float trainFrequencyMax = 0;
    // crab
    bool isCrabLane = false;
    int firstCrabPosition = -1;
    int secondCrabPosition = -1;
    float crabsSpeed = 0;
    // trampoline
    int trampolinePosistion = 0;  // 0: none
    bool isLastLane = false;

    // What the lane builds: a train lane takes precedence over a crab lane.
    enum class Kind { Obstacles, Train, Crab };
    Kind GroundKind() const { return isTrainLane ? Kind::Train : isCrabLane ? Kind::Crab : Kind::Obstacles; }
    // Only an obstacle lane with a fixed layout reads obstaclesSpawnPositions.
    std::vector<CodeList> CodeListsRead() const override;

    // Codes of obstaclesSpawnPositions.
    static constexpr int CodeNothing = 0;
    static constexpr int CodeObstacle = 1;
    static constexpr int CodeCrab = 2;
    static constexpr int CodeStoneItem = 3;
    static constexpr int CodeFirstItemType = 4;
    static constexpr int CodeStar = -10;

protected:
    void ReadOwnFields(const engine::Json& record, const engine::JsonRead::Context& context) override;
};
