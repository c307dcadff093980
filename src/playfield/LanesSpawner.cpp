/*
 * Turns a level's lane list into scene objects: StartGeneration picks terrain and music, then a
 * coroutine walks the list and hands one lane per frame to BuildLane, which dispatches on the lane
 * type. The spawn methods copy a template to the lane's x, set up the manager component found on
 * the copy and call SpawnPlatforms on it. Shared members tie neighbouring lanes together:
 * laneVisualOffset alternates the look, waterDirection alternates the current, and lastLaneType
 * with lastLaneUsedPositions feeds CarrySet. They change as lanes are built, so the result depends
 * on building in list order.
 */
#include "src/playfield/LanesSpawner.h"

#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/device/Application.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Text.h"
#include "src/foundation/AudioManager.h"
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/GroundLaneConfig.h"
#include "src/playfield/LevelConfig.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/PlayfieldCamera.h"
#include "src/playfield/PlayfieldObjectives.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverMovingLaneConfig.h"
#include "src/playfield/RiverStaticLaneConfig.h"

namespace {

// Serves the log line in SetTerrain; the default branch covers Summer itself and a value outside
// the listed cases.
const char* TerrainName(TerrainType t) {
    switch (t) {
        case TerrainType::Winter: return "Winter";
        case TerrainType::Fall: return "Fall";
        case TerrainType::Candy: return "Candy";
        default: return "Summer";
    }
}

// Moving and static water both count, so a ground lane's visual does not tell them apart.
bool IsWater(RiverLanesSpawnConfig::LaneType t) { return t != RiverLanesSpawnConfig::LaneType::Ground; }

// A copy of a whole-lane template at x, at the template's own height, unrotated.
engine::GameObject* CopyLane(const engine::Template& t, int x) {
    const float y = t.Prototype()->transform().position().y;
    // The lane index is used directly as x, so neighbouring lanes sit one unit apart and index -1
    // lies just before lane 0.
    return engine::Instantiate(t, {static_cast<float>(x), y, 0}, engine::Quaternion::Identity());
}

}  // namespace

int LanesSpawner::LaneCount() const {
    // Without a lane set the count is 0, which keeps the generation loop from running and
    // GenerateSingleLane from dividing by zero.
    return levelRiverLanesSetConfig ? static_cast<int>(levelRiverLanesSetConfig->riverLanesConfigArray.size()) : 0;
}

int LanesSpawner::RandomCellCount(float chancePercent, int zMax) {
    const int cells = 2 * zMax + 1;
    // With a chance of 30 and zMax 4 there are 9 cells, 2.7 is truncated and the result is 2. The
    // checks below work on the float, so a negative or NaN chance gives 0 and a huge one is capped
    // before the cast to int could overflow.
    const float k = std::trunc(chancePercent * static_cast<float>(cells) / 100.0f);
    // More distinct cells than a lane has could never be drawn.
    if (!(k > 0)) return 0;
    return k >= static_cast<float>(cells) ? cells : static_cast<int>(k);
}

void LanesSpawner::StartGeneration(int level, int levelShown) {
    // The tests run from the list to the entry to its lane set, so each one guards the dereference
    // in the next. On failure nothing has been changed yet.
    if (!allLevels || level < 0 || level >= static_cast<int>(allLevels->levels.size()) || !allLevels->levels[level] ||
        !allLevels->levels[level]->lanesSpawnConfig) {
        engine::Log::Error("Lane generator: no level " + std::to_string(level) + " in " +
                           (allLevels ? "'" + allLevels->name + "'" : std::string("an unset level list")));
        return;
    }
    // Lanes are built one per frame, so this target also paces generation: 30 lanes take about a
    // second at best.
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(30);
    currentLevel = level;
    // The terrain is settled before any lane is created, because MaterialSwitcher::Start reads
    // terrainType when it picks an object's materials.
    SetTerrain(level);

    const LevelConfig& config = *allLevels->levels[level];
    // The coroutine and the spawn methods read these members, so they are reset before it is
    // started. A false offset gives lane 0 the second visual option if it is water.
    laneVisualOffset = false;
    levelRiverLanesSetConfig = config.lanesSpawnConfig;
    laneIndex = 0;
    zMax = config.horizontalSize;

    if (PlayfieldObjectives* objectives = PlayfieldObjectives::Current()) objectives->StartGenerateObjectives(currentLevel);
    StartCoroutine(IE_GenerateRiverLanes());

    if (outOffBoundsLanesSetConfig) {
        const auto& entries = outOffBoundsLanesSetConfig->riverLanesConfigArray;
        const int m = static_cast<int>(entries.size());
        // Entry 0 lies nearest the level on both sides. With 10 lanes and 3 entries, the first
        // loop fills x -1, -2, -3 and the second 10, 11, 12.
        for (int k = 0; k < m; ++k) SpawnOutOfBoundsLane(entries[k], -1 - k);
        for (int k = 0; k < m; ++k) SpawnOutOfBoundsLane(entries[k], LaneCount() + k);
    }
    if (levelCounter) levelCounter->text = "Level " + std::to_string(levelShown);
}

void LanesSpawner::SetTerrain(int level) {
    const LevelConfig& config = *allLevels->levels[level];
    if (config.terrainType == TerrainType::Random) {
        const std::string key = "terrain" + std::to_string(level);
        // A Random level keeps its first draw: it is stored under a key of its own, such as
        // terrain7 for level 7, and read back on later calls. The value -1 marks a level with no
        // draw yet.
        int stored = engine::StoredSettings::GetInt(key, -1);
        if (stored == -1) {
            stored = engine::Random::Range(0, 4);
            engine::StoredSettings::SetInt(key, stored);
        }
        PlayfieldCamera* camera = PlayfieldCamera::Current();
        // A stored 0, or a number outside the cases, ends up as Summer. The camera effects are
        // switched on in this branch alone; a level with a fixed terrain does not reach it.
        switch (stored) {
            case 1:
                terrainType = TerrainType::Winter;
                if (camera && camera->WinterEffect()) camera->WinterEffect()->SetActive(true);
                break;
            case 2:
                terrainType = TerrainType::Fall;
                if (camera && camera->FallEffect()) camera->FallEffect()->SetActive(true);
                break;
            case 3: terrainType = TerrainType::Candy; break;
            default: terrainType = TerrainType::Summer; break;
        }
    } else {
        terrainType = config.terrainType;
    }
    // The enum value doubles as the music index, so reordering TerrainType would change which
    // track is played.
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayMusic(static_cast<int>(terrainType));
    engine::Log::Info(std::string("TERRAIN") + TerrainName(terrainType));
}

engine::Routine LanesSpawner::IE_GenerateRiverLanes() {
    // The first lane has no predecessor and is treated as if it followed ground.
    lastLaneType = LaneType::Ground;
    while (laneIndex < LaneCount()) {
        riverLanesConfig = levelRiverLanesSetConfig->riverLanesConfigArray[laneIndex];
        BuildLane(laneIndex);
        // Updated after BuildLane, so that while a lane is being built CarrySet still sees the
        // type of the lane before it. An empty entry leaves the type as it was.
        if (riverLanesConfig) lastLaneType = riverLanesConfig->laneType;
        co_yield engine::NextFrame();
        // The index moves on after the yield, so for the rest of the frame it still names the lane
        // just built. The offset flips for ground lanes and empty entries too, and so follows the
        // lane position, not the number of water lanes.
        ++laneIndex;
        laneVisualOffset = !laneVisualOffset;
    }
    co_yield engine::NextFrame();
}

void LanesSpawner::GenerateSingleLane() {
    const int n = LaneCount();
    if (n == 0) return;
    // The modulo wraps past the end of the list: with 10 lanes, laneIndex 12 takes entry 2.
    riverLanesConfig = levelRiverLanesSetConfig->riverLanesConfigArray[laneIndex % n];
    BuildLane(laneIndex % n);
    ++laneIndex;
    laneVisualOffset = !laneVisualOffset;
}

// An empty entry leaves a gap at its x. The spawn methods cast the entry to the config class that
// fits its laneType; if field and class disagree, they log an error and the lane is skipped.
void LanesSpawner::BuildLane(int i) {
    const RiverLanesSpawnConfig* lane = levelRiverLanesSetConfig->riverLanesConfigArray[i];
    if (!lane) return;
    switch (lane->laneType) {
        case LaneType::Ground: SpawnGroundLane(i); break;
        case LaneType::WaterMoving: SpawnMovingLane(i); break;
        case LaneType::WaterStatic: SpawnStaticLane(i); break;
    }
}

void LanesSpawner::SpawnGroundLane(int i) {
    const auto& lanes = levelRiverLanesSetConfig->riverLanesConfigArray;
    const int n = LaneCount();
    auto* config = dynamic_cast<const GroundLaneConfig*>(lanes[i]);
    if (!config) {
        engine::Log::Error("Lane " + std::to_string(i) + " ('" + lanes[i]->name + "') is not a ground lane asset");
        return;
    }
    const bool prevWater = i > 0 && lanes[i - 1] && IsWater(lanes[i - 1]->laneType);
    // The modulo keeps the index in range, so the last lane takes lane 0 as its next, while lane 0
    // itself counts as having no previous lane.
    const RiverLanesSpawnConfig* next = lanes[(i + 1) % n];
    const bool nextWater = next && IsWater(next->laneType);
    // The variant number has three parts: 1 for water before, 2 for water after, 4 for an odd
    // lane. Lane 3 with water before and ground after gives 1 + 0 + 4 = 5, so visualParent needs
    // children 0 to 7 in this order.
    int v = (prevWater ? 1 : 0) + (nextWater ? 2 : 0);
    if (i % 2 == 1) v += 4;

    const engine::Template* t = RiverLanesSpawnConfig::TemplateOf(config->riverBorderLaneTemplate, config->name,
                                                                  "riverBorderLaneTemplate");
    if (!t) return;
    engine::GameObject* copy = CopyLane(*t, i);
    auto* manager = copy->GetComponent<RiverBorderLaneManager>();
    if (!manager) {
        engine::Log::Error("Ground lane template '" + t->name() + "' has no RiverBorderLaneManager");
        return;
    }
    // A missing variant is tolerated: the lane then has no visual selected here, but its platforms
    // are still spawned below.
    engine::Transform* variant =
        manager->visualParent && v < manager->visualParent->childCount() ? manager->visualParent->GetChild(v) : nullptr;
    manager->selectedVisual = variant;
    if (variant) {
        const int tries = engine::Random::Range(3, 8);
        std::set<int> usedSlots;
        for (int k = 0; k < tries; ++k) {
            const int s = engine::Random::Range(0, 14);
            // A slot drawn twice is skipped but still uses up a try, so a lane may get fewer
            // decorations than tries. This also keeps a decoration from being mirrored twice.
            if (!usedSlots.insert(s).second) continue;
            engine::Transform* slot = s < variant->childCount() ? variant->GetChild(s) : nullptr;
            // The decoration is the second child of the slot's first child; a slot without that
            // structure is passed over.
            engine::Transform* holder = slot && slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
            engine::Transform* decoration = holder && holder->childCount() > 1 ? holder->GetChild(1) : nullptr;
            if (!decoration) continue;
            engine::Vector3 p = decoration->localPosition();
            // Two independent draws mirror the position across x and z, giving up to four
            // placements from one authored spot. The height is set to 0 whichever is chosen.
            if (engine::Random::Range(0, 2) == 1) p.x = -p.x;
            if (engine::Random::Range(0, 2) == 1) p.z = -p.z;
            decoration->SetLocalPosition({p.x, 0, p.z});
            const int look = engine::Random::Range(0, 2);
            if (look < decoration->childCount()) decoration->GetChild(look)->gameObject().SetActive(true);
            decoration->gameObject().SetActive(true);
        }
        variant->gameObject().SetActive(true);
    }
    manager->SpawnPlatforms(*config);
}

void LanesSpawner::SpawnMovingLane(int i) {
    auto* config = dynamic_cast<const RiverMovingLaneConfig*>(levelRiverLanesSetConfig->riverLanesConfigArray[i]);
    if (!config) {
        engine::Log::Error("Lane " + std::to_string(i) + " is not a moving water lane asset");
        return;
    }
    const engine::Template* t = RiverLanesSpawnConfig::TemplateOf(config->riverLaneMovingTemplate, config->name,
                                                                  "riverLaneMovingTemplate");
    if (!t) return;
    engine::GameObject* copy = CopyLane(*t, i);
    auto* manager = copy->GetComponent<RiverLaneManager>();
    if (!manager) {
        engine::Log::Error("Moving water lane template '" + t->name() + "' has no RiverLaneManager");
        return;
    }
    // Direction, look and speed are set before SpawnPlatforms is called at the end, so the manager
    // has them when it creates the platforms.
    manager->direction = waterDirection;
    // A lane with direction false is turned half round about y, so its contents run the opposite
    // way from the same template.
    if (!waterDirection) copy->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    const int look = laneVisualOffset ? 0 : 1;
    if (manager->visualOptions && look < manager->visualOptions->childCount())
        manager->visualOptions->GetChild(look)->gameObject().SetActive(true);
    manager->isDark = !laneVisualOffset;
    manager->riverSpeed = engine::Random::Range(config->lanesMinSpeed, config->lanesMaxSpeed);
    // Flipped only once a lane has been set up, so consecutive moving lanes run against each other
    // even with ground or static lanes between them, and a lane that failed above does not use up
    // a direction.
    waterDirection = !waterDirection;
    manager->SpawnPlatforms(*config);
}

void LanesSpawner::SpawnStaticLane(int i) {
    auto* config = dynamic_cast<const RiverStaticLaneConfig*>(levelRiverLanesSetConfig->riverLanesConfigArray[i]);
    if (!config) {
        engine::Log::Error("Lane " + std::to_string(i) + " is not a static water lane asset");
        return;
    }
    const engine::Template* t = RiverLanesSpawnConfig::TemplateOf(config->riverLaneStaticTemplate, config->name,
                                                                  "riverLaneStaticTemplate");
    if (!t) return;
    engine::GameObject* copy = CopyLane(*t, i);
    auto* manager = copy->GetComponent<RiverLaneManager>();
    if (!manager) {
        engine::Log::Error("Static water lane template '" + t->name() + "' has no RiverLaneManager");
        return;
    }
    // Same alternation as for moving lanes, so neighbouring water lanes differ in look even when
    // one moves and the other is static.
    const int look = laneVisualOffset ? 0 : 1;
    if (manager->visualOptions && look < manager->visualOptions->childCount())
        manager->visualOptions->GetChild(look)->gameObject().SetActive(true);
    manager->isStatic = true;
    manager->SpawnPlatforms(*config);
}

void LanesSpawner::SpawnOutOfBoundsLane(const RiverLanesSpawnConfig* entry, int x) {
    // The cast also yields null for an empty entry, which is why the message tests entry before it
    // reads the name.
    auto* config = dynamic_cast<const GroundLaneConfig*>(entry);
    if (!config) {
        engine::Log::Error("Out-of-bounds lanes must be ground lanes; '" + (entry ? entry->name : std::string()) +
                           "' is not");
        return;
    }
    const engine::Template* t = RiverLanesSpawnConfig::TemplateOf(config->riverBorderLaneTemplate, config->name,
                                                                  "riverBorderLaneTemplate");
    if (!t) return;
    engine::GameObject* copy = CopyLane(*t, x);
    auto* manager = copy->GetComponent<RiverBorderLaneManager>();
    if (!manager) return;
    manager->SpawnPlatforms(*config);
    // These lanes have no neighbours to match, so the first variant is used and no decoration is
    // drawn.
    if (manager->visualParent && manager->visualParent->childCount() > 0)
        manager->visualParent->GetChild(0)->gameObject().SetActive(true);
}

std::set<int> LanesSpawner::CarrySet(bool ignorePrev) const {
    // An empty set means that nothing is carried over. That is also the result after a moving
    // lane, since neither branch below applies to it.
    if (ignorePrev || !lastLaneUsedPositions) return {};
    CellSet carried;
    if (lastLaneType == LaneType::WaterStatic) {
        carried = ClearProportionOfUsedPositions(lastLaneUsedPositions, 0.4f);
    } else if (lastLaneType == LaneType::Ground) {
        // The stored set stays as that lane left it: a later lane may read it again.
        auto freeCells = std::make_shared<std::set<int>>(*lastLaneUsedPositions);
        // Inverting turns the stored cells into the remaining ones. With zMax 4 and a stored set
        // of -4 and 4, the 7 cells from -3 to 3 remain; trunc(7 x 0.5) = 3, so at least 4 of them
        // are carried.
        carried = ClearProportionOfUsedPositions(InvertPositionsInRange(freeCells, -zMax, zMax), 0.5f);
    }
    return carried ? *carried : std::set<int>{};
}

LanesSpawner::CellSet LanesSpawner::InvertPositionsInRange(CellSet originalSet, int from, int to) {
    if (!originalSet) return nullptr;
    // Erase returns 0 for an absent cell, which is then inserted, so the loop toggles membership.
    // Cells outside the range stay untouched, and callers that still need the old contents must
    // pass a copy.
    for (int z = from; z <= to; ++z)
        if (!originalSet->erase(z)) originalSet->insert(z);
    return originalSet;
}

LanesSpawner::CellSet LanesSpawner::ClearProportionOfUsedPositions(const CellSet& originalSet,
                                                                  float proportionToRemove) {
    // Written as a negated range test so that a NaN proportion is refused as well.
    if (!originalSet || !(proportionToRemove >= 0.0f && proportionToRemove <= 1.0f)) return nullptr;
    int n = static_cast<int>(std::trunc(static_cast<float>(originalSet->size()) * proportionToRemove));
    auto kept = std::make_shared<std::set<int>>();
    // Each call starts the same number sequence, so two sets of equal size lose the elements at
    // the same ranks for the same proportion.
    std::mt19937 generator;  // default-seeded, not the engine's source
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    for (int z : *originalSet) {
        // The count n is a ceiling, not a target: with 10 elements and 0.4 at most 4 are dropped,
        // and unlucky draws drop fewer. Once n reaches 0 the rest are kept without a draw.
        if (n > 0 && draw(generator) < proportionToRemove) {
            --n;
            continue;
        }
        kept->insert(z);
    }
    return kept;
}
