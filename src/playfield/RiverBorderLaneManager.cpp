/*
 * Fills one ground lane from its config. SpawnPlatforms starts IE_Spawner, which starts the bird
 * loop when the config asks for it and then waits on the one routine that matches the lane's kind.
 * Whatever these routines create hangs under obstaclesParent, with local z as the cell number. The
 * obstacle routine takes carried-over cells from LanesSpawner at its start and hands back the
 * cells it used at its end. The train routine flips a direction flag on the same LanesSpawner and
 * drives the signals, the bell and the haptics through helper routines that it starts and stops
 * itself.
 */
#include "src/playfield/RiverBorderLaneManager.h"

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "src/foundation/AudioManager.h"
#include "src/playfield/GroundLaneConfig.h"
#include "src/playfield/LaneActors.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/PlayfieldFrog.h"
#include "src/playfield/PlayfieldGeometry.h"
#include "src/playfield/PlayfieldObjectives.h"
#include "src/ui/HapticsSettings.h"

using engine::Seconds;

namespace {

// A half turn about y, so that a model made to face +z faces -z. It serves trains and birds that
// cross in the -z direction and the trampoline of the last lane.
const engine::Quaternion TurnedBack = engine::Quaternion::Euler(0, 180, 0);
// A train is past the playable cells once its middle is this far beyond the last one.
constexpr float TrainPassedMargin = 2.5f;

}  // namespace

// The warning sound runs on real time; a paused game (time scale 0) holds the train and its signal,
// so it holds the bell's voice too.
void RiverBorderLaneManager::Update() {
    // Only the volume changes, not the playback, so a bell that is ringing when the pause begins
    // is heard again as soon as time runs on.
    if (engine::AudioSource* sound = trainWarningSound.Get())
        sound->volume = engine::Time::TimeScale() > 0 ? 1.0f : 0.0f;
}

// The routines keep the address of the config across their waits, and the bird and train loops
// have no end of their own, so the config must outlive the lane's routines.
void RiverBorderLaneManager::SpawnPlatforms(const GroundLaneConfig& riverLanesConfig) {
    StartCoroutine(IE_Spawner(&riverLanesConfig));
}

engine::Routine RiverBorderLaneManager::IE_Spawner(const GroundLaneConfig* config) {
    // Not waited for: birds cross whatever kind of lane this is, alongside the routine chosen
    // below.
    if (config->hasBird) StartCoroutine(IE_BirdSpawn(config));
    engine::RoutineHandle kind;
    switch (config->GroundKind()) {
        case GroundLaneConfig::Kind::Train:
            isTrain = true;
            kind = StartCoroutine(IE_TrainLaneSpawn(config));
            break;
        case GroundLaneConfig::Kind::Crab: kind = StartCoroutine(IE_CrabLaneSpawn(config)); break;
        case GroundLaneConfig::Kind::Obstacles:
            isTrain = false;
            kind = StartCoroutine(IE_ObstaclesLaneSpawn(config));
            break;
    }
    // Ends together with the chosen routine; for a train lane that keeps looping, this wait does
    // not end.
    co_yield kind;
}

// Picks one of the obstacle templates at random for cell z. Returns nullptr when there is no
// template or no parent, so a caller must check the result before using it.
engine::GameObject* RiverBorderLaneManager::PlaceObstacle(const GroundLaneConfig& c, int z) {
    const int count = static_cast<int>(c.spawnableObstacleTemplates.size());
    const engine::Template* t = RiverLanesSpawnConfig::TemplateAt(
        c.spawnableObstacleTemplates, static_cast<std::size_t>(engine::Random::Range(0, count)), c.name,
        "spawnableObstacleTemplates");
    if (!t || !obstaclesParent) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*t, obstaclesParent.Get());
    copy->transform().SetLocalPosition({0, 0, static_cast<float>(z)});
    return copy;
}

// A null item is an ordinary case, since the objectives answer nullptr for "nothing here"; the
// cell then stays empty.
void RiverBorderLaneManager::PlaceItem(const engine::Template* item, int z) {
    if (!item || !obstaclesParent) return;
    engine::GameObject* copy = engine::Instantiate(*item, obstaclesParent.Get());
    copy->transform().SetLocalPosition({0, PlayfieldGeometry::GroundItemHeight, static_cast<float>(z)});
}

// Replaces only the z of the crab's position, keeping the x and y its template was made with. The
// crab is told the lane's world x, and its speed is overridden only if setSpeed is true.
void RiverBorderLaneManager::PlaceCrab(const GroundLaneConfig& c, int z, bool setSpeed) {
    const engine::Template* t =
        RiverLanesSpawnConfig::TemplateAt(c.spawnableCrabTemplates, 0, c.name, "spawnableCrabTemplates");
    if (!t || !obstaclesParent) return;
    engine::GameObject* copy = engine::Instantiate(*t, obstaclesParent.Get());
    engine::Vector3 p = copy->transform().localPosition();
    copy->transform().SetLocalPosition({p.x, p.y, static_cast<float>(z)});
    if (auto* crab = copy->GetComponent<LaneCrab>()) {
        crab->Setup(transform().position().x);
        if (setSpeed) crab->SetMoveSpeed(c.crabsSpeed);
    }
}

engine::Routine RiverBorderLaneManager::IE_ObstaclesLaneSpawn(const GroundLaneConfig* config) {
    const GroundLaneConfig& c = *config;
    LanesSpawner* spawner = LanesSpawner::Instance.Get();
    if (!spawner) {
        engine::Log::Error("Ground lane '" + gameObject().name() + "' has no lane generator");
        co_return;
    }
    const int zMax = spawner->zMax;
    std::set<int> used;
    std::set<int> carry = spawner->CarrySet(c.ignorePrev);

    // Position 0 stands for "no trampoline", so the middle cell cannot hold one.
    if (c.trampolinePosistion != 0) {
        if (const engine::Template* t = RiverLanesSpawnConfig::TemplateAt(c.spawnableTrampolineTemplates, 0, c.name,
                                                                          "spawnableTrampolineTemplates");
            t && obstaclesParent) {
            // Setting the position replaces all three coordinates, so the template's own height is
            // read first and put back.
            const float height = t->Prototype()->transform().localPosition().y;
            engine::GameObject* copy = engine::Instantiate(*t, obstaclesParent.Get());
            copy->transform().SetLocalPosition({0, height, static_cast<float>(c.trampolinePosistion)});
            // The trampoline aims at the last lane: with 30 lanes the target is index 29. On the
            // last lane itself it is turned round and aims at lane 0.
            int target = spawner->LaneCount() - 1;
            if (c.isLastLane) {
                copy->transform().SetLocalRotation(TurnedBack);
                target = 0;
            }
            if (auto* trampoline = copy->GetComponent<LaneTrampoline>()) trampoline->SetTargetLaneIndex(target);
        }
        // The cell is reserved even if no trampoline could be made. In used it is passed on to the
        // spawner; in carry it is taken out of the random draw below when ignorePrev is false.
        used.insert(c.trampolinePosistion);
        carry.insert(c.trampolinePosistion);
    }

    PlayfieldObjectives* objectives = PlayfieldObjectives::Current();
    if (c.hasRandomObstaclesSpawnChance) {
        std::set<int> cells;
        // The set swallows duplicates, so the loop draws until it holds k different cells. It can
        // end only if k is at most 2 * zMax + 1, the number of cells: 9 for a zMax of 4.
        const int k = LanesSpawner::RandomCellCount(c.obstacleSpawnChance, zMax);
        while (static_cast<int>(cells.size()) < k) cells.insert(engine::Random::Range(-zMax, zMax + 1));
        // Carried cells are removed after the draw and not replaced, so the lane may get fewer
        // than k obstacles. A draw of {-2, 0, 3} with 0 carried leaves {-2, 3}.
        if (!c.ignorePrev)
            for (int z : carry) cells.erase(z);
        for (int z = -zMax; z <= zMax; ++z) {
            // Both end cells get an obstacle whatever was drawn, and are not entered in used here.
            if (z == -zMax || z == zMax) {
                PlaceObstacle(c, z);
            } else if (cells.contains(z)) {
                PlaceObstacle(c, z);
                used.insert(z);
                // One frame per drawn obstacle spreads the cost of creating them.
                co_yield engine::NextFrame();
            }
        }
    } else {
        for (int z = -zMax; z <= zMax; ++z) {
            // The list runs from one end of the lane to the other: with a zMax of 4, z -4 reads
            // entry 0, z 0 entry 4 and z 4 entry 8. Cells past the end of a short list read as 0,
            // which is empty.
            const std::size_t index = static_cast<std::size_t>(zMax + z);
            const int code = index < c.obstaclesSpawnPositions.size() ? c.obstaclesSpawnPositions[index] : 0;
            if (code == GroundLaneConfig::CodeObstacle) {
                PlaceObstacle(c, z);
                used.insert(z);
            } else if (code == GroundLaneConfig::CodeStar) {
                engine::Log::Info("STAR SPAWNED");
                PlaceItem(objectives ? objectives->GetStar() : nullptr, z);
            } else if (code == GroundLaneConfig::CodeCrab) {
                // In a fixed layout firstCrabPosition is just a switch: -1 leaves the crabs out,
                // and any other value lets them stand at the cell that holds the code, not at the
                // number given.
                if (c.firstCrabPosition != -1) PlaceCrab(c, z, true);
                co_yield engine::NextFrame();
            } else if (code == GroundLaneConfig::CodeStoneItem) {
                PlaceItem(objectives ? objectives->GetItemForSpawning(RiverPlatform::PlatformType::Static) : nullptr,
                          z);
            } else if (code >= GroundLaneConfig::CodeFirstItemType) {
                // Tested after the named codes, so it takes what is left from CodeFirstItemType
                // upwards. Like the star and the stone item, it does not mark the cell as used.
                PlaceItem(objectives ? objectives->GetSpecificItemForSpawning(code) : nullptr, z);
            } else {
                co_yield engine::NextFrame();
            }
        }
    }

    // Handed over once the whole layout is known. Only obstacles and the trampoline's cell count
    // as used; the obstacles beyond the ends, placed next, do not.
    spawner->StoreUsedPositions(used);
    // Three more obstacles continue the lane past each end: with a zMax of 4 they stand at 5, 6, 7
    // and at -5, -6, -7.
    for (int k = 1; k <= 3; ++k)
        if (engine::GameObject* o = PlaceObstacle(c, zMax + k)) o->SetName(BeyondEdgeName);
    for (int k = 1; k <= 3; ++k) PlaceObstacle(c, -zMax - k);
}

// Here the two positions are real cell numbers and -1 means "no crab", so cell -1 cannot be
// chosen. Obstacles close both ends, and no cells are reported to the spawner.
engine::Routine RiverBorderLaneManager::IE_CrabLaneSpawn(const GroundLaneConfig* config) {
    const GroundLaneConfig& c = *config;
    const int zMax = LanesSpawner::Instance ? LanesSpawner::Instance->zMax : 0;
    if (c.firstCrabPosition != -1) PlaceCrab(c, c.firstCrabPosition, true);
    // The second crab keeps its template's speed.
    if (c.secondCrabPosition != -1) PlaceCrab(c, c.secondCrabPosition, false);
    PlaceObstacle(c, zMax);
    PlaceObstacle(c, -zMax);
    co_yield engine::NextFrame();
}

void RiverBorderLaneManager::SetTrainSignals(bool on) {
    for (auto& signal : laneAnimators)
        if (signal) signal->SetBool("Train", on);
}

engine::Routine RiverBorderLaneManager::IE_TrainLaneSpawn(const GroundLaneConfig* config) {
    const GroundLaneConfig& c = *config;
    const engine::Template* t =
        RiverLanesSpawnConfig::TemplateAt(c.spawnableTrainTemplates, 0, c.name, "spawnableTrainTemplates");
    if (!t || !obstaclesParent) co_return;
    // Drawn once, before the loop, so a lane keeps the same rhythm for as long as it runs.
    const float pause = engine::Random::Range(c.trainFrequencyMin, c.trainFrequencyMax);
    const float speed = c.trainSpeed;
    // Out-of-bounds lanes have no selected visual and so no signals.
    if (selectedVisual)
        for (engine::Transform* child : selectedVisual->Children())
            if (child->childCount() > 0)
                if (auto* signal = child->GetChild(0)->gameObject().GetComponent<engine::Animator>())
                    laneAnimators.emplace_back(signal);
    LanesSpawner* spawner = LanesSpawner::Instance.Get();
    // The flag is flipped by each train lane, so successive ones run in opposite directions. With
    // d = 1 the train starts at z -30 and heads for +z; with d = -1 it starts at 30, turned round.
    const float d = spawner && spawner->elephantDirection ? -1.0f : 1.0f;
    if (spawner) spawner->elephantDirection = !spawner->elephantDirection;

    // One cycle is a second of warning, five seconds with the signals on and the train out, then
    // the pause: 9 seconds for a pause of 3.
    while (true) {
        engine::RoutineHandle haptic = StartCoroutine(IE_TrainHaptic());
        SetTrainSignals(true);
        SetWarningSound(true);
        co_yield Seconds(1);
        engine::Ref<engine::GameObject> train = engine::Instantiate(*t, obstaclesParent.Get());
        train->transform().SetLocalPosition({0, 0.42f, -30 * d});
        if (d < 0) train->transform().SetLocalRotation(TurnedBack);
        if (auto* hook = train->GetComponent<LaneTrain>()) hook->SetTrainSpeed(speed);
        engine::RoutineHandle bell = StartCoroutine(IE_WarningUntilPassed(train, d));
        co_yield Seconds(5);
        SetTrainSignals(false);
        // Stopped even though it may have finished. A routine still waiting would end when the
        // train is destroyed below and cut off the next cycle's bell.
        StopCoroutine(bell);
        SetWarningSound(false);
        // Without this each cycle would leave another haptic loop running beside the new one.
        StopCoroutine(haptic);
        co_yield Seconds(pause);
        // The train is kept through the pause, which gives it time to run out. The reference is
        // checked because the train may already be gone.
        if (train) engine::Destroy(train.Get());
    }
}

// The warning rings from the start of the warning until the train is past the playable cells (or
// the signals go off), through the effects' volume.
void RiverBorderLaneManager::SetWarningSound(bool on) {
    engine::AudioSource* sound = trainWarningSound.Get();
    if (!sound) return;
    if (!on) {
        sound->Stop();
        return;
    }
    // Looked up at each start; with no AudioManager the source keeps the output it has.
    if (AudioManager* audio = AudioManager::instance.Get()) sound->outputGroup = audio->fxMixerGroup;
    sound->loop = true;
    sound->Play();
}

// Multiplying by d makes progress count upwards in both directions. With a zMax of 4 the limit is
// 6.5, so a train with d = -1 goes from 30 (counted as -30) to -6.5 before the bell stops. A
// destroyed train also ends the wait.
engine::Routine RiverBorderLaneManager::IE_WarningUntilPassed(engine::Ref<engine::GameObject> train, float d) {
    const float zMax = LanesSpawner::Instance ? static_cast<float>(LanesSpawner::Instance->zMax) : 0;
    while (train && d * train->transform().localPosition().z < zMax + TrainPassedMargin) co_yield engine::NextFrame();
    SetWarningSound(false);
}

// Runs until its caller stops it. The comparison of x is exact, so a frog whose x is between two
// lanes, as in mid-hop, gives no haptic.
engine::Routine RiverBorderLaneManager::IE_TrainHaptic() {
    while (true) {
        co_yield Seconds(0.5);
        PlayfieldFrog* frog = PlayfieldFrog::Current();
        if (frog && hapticsSettings && frog->FrogTransform().position().x == transform().position().x)
            hapticsSettings->PlayHaptic();
    }
}

// Sends the first bird at once and then one after each random wait. Side 1 starts at z -12
// unturned, side 0 at z 12 turned round, so both head across the lane.
engine::Routine RiverBorderLaneManager::IE_BirdSpawn(const GroundLaneConfig* config) {
    const GroundLaneConfig& c = *config;
    const engine::Template* t =
        RiverLanesSpawnConfig::TemplateAt(c.spawnableBirdTemplates, 0, c.name, "spawnableBirdTemplates");
    if (!t || !obstaclesParent) co_return;
    while (true) {
        const int side = engine::Random::Range(0, 2);
        engine::GameObject* bird = engine::Instantiate(*t, obstaclesParent.Get());
        bird->transform().SetLocalPosition({0, 1.5f, side == 1 ? -12.0f : 12.0f});
        if (side == 0) bird->transform().SetLocalRotation(TurnedBack);
        const int items = engine::Random::Range(c.minItemsDropped, c.maxItemsDropped);
        if (auto* hook = bird->GetComponent<LaneBird>()) {
            // The drop is set before the bird starts to move, so it is in place for the whole
            // flight.
            hook->SetDrop(c.alwaysDropItem, static_cast<float>(items));
            hook->StartMoving();
        }
        co_yield Seconds(engine::Random::Range(c.birdFrequencyMin, c.birdFrequencyMax));
    }
}
