/*
 * Fills one water lane, either with fixed stones and turtles or with an endless stream of logs.
 * SpawnPlatforms saves the lane's speed and starts IE_Spawner, which checks that the config
 * matches isStatic and runs the matching routine. The moving routine creates a log whenever the
 * newest one has cleared the spawn point. Speed changes go through ChangeRiverSpeed and reach only
 * the logs listed in syncedRiverPlatforms. The static routine takes carried-over cells from
 * LanesSpawner and hands back the cells it filled.
 */
#include "src/playfield/RiverLaneManager.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "src/playfield/LaneActors.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/RiverMovingLaneConfig.h"
#include "src/playfield/RiverPlatform.h"
#include "src/playfield/RiverStaticLaneConfig.h"

using engine::Seconds;

// The speed must be saved before the routine starts, because RestoreSpeed later copies it back
// into riverSpeed. The routine keeps the address of the config, which must therefore outlive it.
void RiverLaneManager::SpawnPlatforms(const RiverLanesSpawnConfig& riverLanesConfig) {
    orignalRiverSpeed = riverSpeed;
    StartCoroutine(IE_Spawner(&riverLanesConfig));
}

// Logs that no longer exist are dropped first, so the loop can use each reference unchecked.
// riverSpeed itself is left alone.
void RiverLaneManager::ChangeRiverSpeed(float newSpeed) {
    std::erase_if(syncedRiverPlatforms, [](const engine::Ref<RiverPlatform>& p) { return !p; });
    for (auto& platform : syncedRiverPlatforms) platform->platformSpeed = newSpeed;
}

// Gives the listed logs the present riverSpeed, once; further calls do nothing until RestoreSpeed
// clears the flag.
void RiverLaneManager::SlowdownLane() {
    if (isSlowed) return;
    ChangeRiverSpeed(riverSpeed);
    isSlowed = true;
}

// Also undoes any change made to riverSpeed since SpawnPlatforms saved it.
void RiverLaneManager::RestoreSpeed() {
    isSlowed = false;
    riverSpeed = orignalRiverSpeed;
    ChangeRiverSpeed(orignalRiverSpeed);
}

// A size flag in the config settles the matter without a draw; if several are set, large wins over
// medium and medium over small.
int RiverLaneManager::GetRandomizedMovingPlatform(const RiverMovingLaneConfig& c) {
    if (c.spawnLarge) return LargeLog;
    if (c.spawnMedium) return MediumLog;
    if (c.spawnSmall) return SmallLog;
    return LogSizeForDraw(c, engine::Random::Range(0.0f, 100.0f));
}

// The rates are stacked in percent and large takes the rest. With small 50 and medium 30, a draw
// of 20 gives small, 60 gives medium and 85 gives large. If the two add up to more than 100, no
// large log comes.
int RiverLaneManager::LogSizeForDraw(const RiverMovingLaneConfig& c, float r) {
    if (r < c.smallLogSpawnRate) return SmallLog;
    if (r < c.smallLogSpawnRate + c.mediumLogSpawnRate) return MediumLog;
    return LargeLog;
}

// A config of the wrong type is logged and ends the routine, leaving the lane empty.
engine::Routine RiverLaneManager::IE_Spawner(const RiverLanesSpawnConfig* config) {
    if (isStatic) {
        auto* staticConfig = dynamic_cast<const RiverStaticLaneConfig*>(config);
        if (!staticConfig) {
            engine::Log::Error("Static water lane '" + gameObject().name() + "' got lane asset '" + config->name +
                               "', which is not a static water lane");
            co_return;
        }
        co_await IE_SpawnStatic(staticConfig);
    } else {
        auto* movingConfig = dynamic_cast<const RiverMovingLaneConfig*>(config);
        if (!movingConfig) {
            engine::Log::Error("Moving water lane '" + gameObject().name() + "' got lane asset '" + config->name +
                               "', which is not a moving water lane");
            co_return;
        }
        co_await IE_SpawnMoving(movingConfig);
    }
}

// Builds one log at the spawner's position, ready but for its speed, which the caller sets.
// Returns nullptr if a template, a parent or the RiverPlatform component is lacking.
RiverPlatform* RiverLaneManager::MakeLog(const RiverMovingLaneConfig& c, int gap) {
    const int size = GetRandomizedMovingPlatform(c);
    const engine::Template* t = RiverLanesSpawnConfig::TemplateAt(c.spawnablePlatformsTemplates, size, c.name,
                                                                  "spawnablePlatformsTemplates");
    if (!t || !platformsParent || !platformsSpawner) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*t, platformsSpawner->position(), engine::Quaternion::Identity(),
                                                   platformsParent.Get());
    // Set relative to the parent, so the log lies along the lane however the parent is turned.
    copy->transform().SetLocalRotation(engine::Quaternion::Identity());
    auto* log = copy->GetComponent<RiverPlatform>();
    if (!log) {
        engine::Log::Error("Log template '" + t->name() + "' has no RiverPlatform");
        return nullptr;
    }
    // Moves the log's rear gap marker back by the lane's gap: from z -1 with a gap of 3 it goes to
    // -4. A shark is later hung at this spot.
    if (log->gapColliderBackTrans) {
        engine::Vector3 p = log->gapColliderBackTrans->localPosition();
        p.z -= static_cast<float>(gap);
        log->gapColliderBackTrans->SetLocalPosition(p);
    }
    if (log->particlesParent) {
        // Child 0 is the normal look and child 1 the dark one; a parent with too few children is
        // left as it is.
        const int look = isDark ? 1 : 0;
        if (look < log->particlesParent->childCount()) log->particlesParent->GetChild(look)->gameObject().SetActive(true);
    }
    log->riverLaneManager = this;
    return log;
}

engine::Routine RiverLaneManager::IE_SpawnMoving(const RiverMovingLaneConfig* config) {
    const RiverMovingLaneConfig& c = *config;
    isSlowed = false;
    // Drawn once, so all logs of the lane have the same gap.
    const int gap = engine::Random::Range(c.minGap, c.maxGap);
    const bool sharkAllowed = c.hasSharkMoving;
    bool armed = c.hasSharkMoving;

    if (RiverPlatform* first = MakeLog(c, gap)) {
        // The first log starts at this speed, and IE_DelayedAdd brings it to the lane's own speed
        // by listing it and calling RestoreSpeed.
        first->platformSpeed = 30;
        lastSpawnedMovingPlatform = first;
        StartCoroutine(IE_DelayedAdd(first));
    }
    co_yield Seconds(0.5);

    while (true) {
        // A newest log that already left the stream counts as clear, so the lane keeps flowing.
        RiverPlatform* newest = lastSpawnedMovingPlatform.Get();
        // Logs travel towards +z, so a larger z than SpawnClearZ means that the newest one has
        // made room for the next.
        if (!newest || newest->transform().localPosition().z > SpawnClearZ) {
            RiverPlatform* log = MakeLog(c, gap);
            if (!log) co_return;  // the lane cannot make logs; reported by MakeLog
            // Each log has a one in ten chance of a shark while armed. A hit disarms the lane
            // until the stream next has to wait, so a run of logs gets at most one.
            if (sharkAllowed && armed && engine::Random::Range(0, 10) == 0) {
                armed = false;
                if (const engine::Template* shark = RiverLanesSpawnConfig::TemplateAt(
                        c.spawnableSharksTemplates, 0, c.name, "spawnableSharksTemplates")) {
                    engine::GameObject* copy = engine::Instantiate(*shark, &log->transform());
                    // The shark is a child of the log, so the marker's world position is converted
                    // into the log's space.
                    if (log->gapColliderBackTrans)
                        copy->transform().SetLocalPosition(
                            log->transform().InverseTransformPoint(log->gapColliderBackTrans->position()));
                }
            }
            log->platformSpeed = 24;
            lastSpawnedMovingPlatform = log;
            co_yield Seconds(1);
        } else {
            // The spawn point is still taken: the lane may have a shark again, and the next look
            // comes after a long wait instead of the one second that follows a new log.
            armed = true;
            co_yield Seconds(9);
        }
    }
}

// The log may vanish during the wait, so it is checked before it is listed. RestoreSpeed runs
// either way and acts on all listed logs.
engine::Routine RiverLaneManager::IE_DelayedAdd(engine::Ref<RiverPlatform> platform) {
    co_yield Seconds(0.75);
    if (platform) syncedRiverPlatforms.push_back(platform);
    RestoreSpeed();
}

// Template 0 is the stone and template 1 the turtle. The platform gets a link back to its lane, as
// logs do.
void RiverLaneManager::PlaceStatic(const RiverStaticLaneConfig& c, bool turtle, int z) {
    const engine::Template* t = RiverLanesSpawnConfig::TemplateAt(c.spawnableStaticPlatformsTemplates, turtle ? 1 : 0,
                                                                  c.name, "spawnableStaticPlatformsTemplates");
    if (!t || !platformsParent) return;
    engine::GameObject* copy = engine::Instantiate(*t, platformsParent.Get());
    copy->transform().SetLocalPosition({0, 0, static_cast<float>(z)});
    if (auto* platform = copy->GetComponent<RiverPlatform>()) platform->riverLaneManager = this;
}

engine::Routine RiverLaneManager::IE_SpawnStatic(const RiverStaticLaneConfig* config) {
    const RiverStaticLaneConfig& c = *config;
    LanesSpawner* spawner = LanesSpawner::Instance.Get();
    if (!spawner) {
        engine::Log::Error("Static water lane '" + gameObject().name() + "' has no lane generator");
        co_return;
    }
    const int zMax = spawner->zMax;
    std::set<int> used;
    const std::set<int> carry = spawner->CarrySet(c.ignorePrev);

    if (c.hasRandomPlatformSpawnChance) {
        std::set<int> cells;
        // Draws until k different cells are held, so k must not exceed the 2 * zMax + 1 cells of
        // the lane.
        const int k = LanesSpawner::RandomCellCount(c.staticPlaformSpawnChance, zMax);
        while (static_cast<int>(cells.size()) < k) cells.insert(engine::Random::Range(-zMax, zMax + 1));
        // Carried cells are added here, where a ground lane removes them. Drawing {-1, 2} with {0,
        // 2} carried gives {-1, 0, 2}, so there may be more than k platforms.
        if (!c.ignorePrev) cells.insert(carry.begin(), carry.end());
        for (int z = -zMax; z <= zMax; ++z) {
            // The end cells stay open water even if drawn or carried.
            if (z == -zMax || z == zMax || !cells.contains(z)) continue;
            // Decided anew for each cell: a chance of 25 makes about one platform in four a
            // turtle.
            const bool turtle = c.hasTurtles && engine::Random::Range(0.0f, 100.0f) < c.turleSpawnChance;
            PlaceStatic(c, turtle, z);
            used.insert(z);
        }
    } else {
        for (int z = -zMax; z <= zMax; ++z) {
            // Entry 0 belongs to z = -zMax, and cells past the end of a short list count as empty.
            const std::size_t index = static_cast<std::size_t>(zMax + z);
            const int code = index < c.platfromsSpawnPositions.size() ? c.platfromsSpawnPositions[index] : 0;
            if (code == 0) continue;
            if (code == RiverStaticLaneConfig::CodeStone || code == RiverStaticLaneConfig::CodeTurtle) {
                PlaceStatic(c, code == RiverStaticLaneConfig::CodeTurtle, z);
                used.insert(z);
            }
            // Reached for any code but 0, so empty cells cost no frame; a code that is neither
            // stone nor turtle waits a frame and places nothing.
            co_yield engine::NextFrame();
        }
    }

    if (c.hasSharkStatic) {
        if (const engine::Template* shark =
                RiverLanesSpawnConfig::TemplateAt(c.spawnableSharksTemplates, 0, c.name, "spawnableSharksTemplates");
            shark && platformsParent) {
            engine::GameObject* copy = engine::Instantiate(*shark, platformsParent.Get());
            // The shark gets the inner cells without a platform: with a zMax of 4 and {-1, 2}
            // used, these are -3, -2, 0, 1 and 3. That is why it is set up after the platforms are
            // placed.
            std::set<int> freeCells;
            for (int z = 1 - zMax; z <= zMax - 1; ++z)
                if (!used.contains(z)) freeCells.insert(z);
            if (auto* hook = copy->GetComponent<LaneShark>()) hook->Setup(freeCells);
            engine::Log::Info(copy->name());
        }
    }
    spawner->StoreUsedPositions(used);
}
