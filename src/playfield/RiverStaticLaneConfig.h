/*
 * Holds the settings of a static water lane, which is laid out either by spawn chances or by a
 * fixed list of cell codes.
 */
#pragma once
#include "src/playfield/RiverLanesSpawnConfig.h"

class RiverStaticLaneConfig : public RiverLanesSpawnConfig {
public:
    RiverStaticLaneConfig() { laneType = LaneType::WaterStatic; }

    float staticPlaformSpawnChance = 0;  // percent
    float turleSpawnChance = 0;          // percent
    bool ignorePrev = true;
    bool hasTurtles = false;
    bool hasSharkStatic = false;
    bool hasRandomPlatformSpawnChance = false;
    // Entry zMax + z belongs to cell z: with a zMax of 4, cell -4 reads entry 0 and cell 0 reads
    // entry 4.
    std::vector<int> platfromsSpawnPositions;  // 0 nothing, 1 stone, 2 turtle

    // A fixed layout reads platfromsSpawnPositions.
    std::vector<CodeList> CodeListsRead() const override;

    static constexpr int CodeStone = 1;
    static constexpr int CodeTurtle = 2;

protected:
    void ReadOwnFields(const engine::Json& record, const engine::JsonRead::Context& context) override;
};
