/*
 * Turns a lane's content record into a config object and looks up the templates that config names.
 * FromJson picks the concrete class from laneType, reads the fields shared by the three kinds,
 * then lets the kind read its own. Reading only builds references from names; TemplateAt and
 * TemplateOf resolve them later and answer a bad one with a logged error and nullptr, whereas a
 * bad laneType throws. CodeListsRead depends on flags filled by that reading, so it is meaningful
 * only on a lane that has been read.
 */
#include "src/playfield/RiverLanesSpawnConfig.h"

#include "engine/core/Log.h"
#include "engine/store/ContentError.h"
#include "src/playfield/GroundLaneConfig.h"
#include "src/playfield/RiverMovingLaneConfig.h"
#include "src/playfield/RiverStaticLaneConfig.h"

using engine::Json;
using engine::JsonRead;

namespace {

// Replaces the list as a whole and never appends: a field that is not read leaves out as it was,
// while a present but empty array clears it. The names pass through a local vector because the
// record holds strings and out holds references built from them.
void Templates(const Json& r, std::string_view field, std::vector<engine::TemplateRef>& out,
               const JsonRead::Context& c) {
    std::vector<std::string> names;
    if (!JsonRead::Field(r, field, names, c)) return;
    out.clear();
    for (auto& n : names) out.emplace_back(n);
}

// The same rule for a single name: without the field, out keeps its value.
void Template(const Json& r, std::string_view field, engine::TemplateRef& out, const JsonRead::Context& c) {
    std::string n;
    if (JsonRead::Field(r, field, n, c)) out = engine::TemplateRef(n);
}

}  // namespace

// A list of two entries accepts 0 and 1; index 2 logs and returns nullptr, and so does an int of
// -1, which becomes a huge std::size_t. Callers must test the result before using it.
const engine::Template* RiverLanesSpawnConfig::TemplateAt(const std::vector<engine::TemplateRef>& list,
                                                          std::size_t index, const std::string& laneName,
                                                          const char* listName) {
    if (index >= list.size()) {
        engine::Log::Error("Lane '" + laneName + "' has no entry " + std::to_string(index) + " in " + listName);
        return nullptr;
    }
    return TemplateOf(list[index], laneName, listName);
}

// Serves single references directly and list entries through TemplateAt. For a list entry,
// fieldName is the list's name, so the message tells the list and the template name but not the
// index.
const engine::Template* RiverLanesSpawnConfig::TemplateOf(const engine::TemplateRef& ref, const std::string& laneName,
                                                          const char* fieldName) {
    const engine::Template* t = ref.Find();
    if (!t)
        engine::Log::Error("Lane '" + laneName + "': " + fieldName + " names no registered template ('" + ref.name() +
                           "')");
    return t;
}

std::unique_ptr<RiverLanesSpawnConfig> RiverLanesSpawnConfig::FromJson(const Json& record,
                                                                       const JsonRead::Context& context) {
    // This number only chooses the class. The object's laneType is not assigned here: the two
    // water constructors set theirs, and Ground is the base default.
    int type = 0;
    if (!JsonRead::Field(record, "laneType", type, context))
        throw engine::ContentError(context.file, context.FieldPath("laneType"), "missing; a lane must say its kind");
    std::unique_ptr<RiverLanesSpawnConfig> lane;
    // LaneType has a fixed int underlying type, so casting an unlisted number is well defined: a 3
    // reaches default and throws.
    switch (static_cast<LaneType>(type)) {
        case LaneType::Ground: lane = std::make_unique<GroundLaneConfig>(); break;
        case LaneType::WaterMoving: lane = std::make_unique<RiverMovingLaneConfig>(); break;
        case LaneType::WaterStatic: lane = std::make_unique<RiverStaticLaneConfig>(); break;
        default:
            throw engine::ContentError(context.file, context.FieldPath("laneType"),
                                       "unknown lane type " + std::to_string(type) + " (0 ground, 1 moving water, 2 static water)");
    }
    // ReadOwnFields is virtual, so the call through the base pointer fills the derived class. If
    // either read throws, the unique_ptr frees the half-filled lane.
    lane->ReadCommonFields(record, context);
    lane->ReadOwnFields(record, context);
    return lane;
}

// Reads every template field whatever the lane's kind; a name that matches no template shows up
// only when it is looked up. The lane's name is not read here.
void RiverLanesSpawnConfig::ReadCommonFields(const Json& r, const JsonRead::Context& c) {
    Templates(r, "spawnablePlatformsTemplates", spawnablePlatformsTemplates, c);
    Templates(r, "spawnableStaticPlatformsTemplates", spawnableStaticPlatformsTemplates, c);
    Templates(r, "spawnableObstacleTemplates", spawnableObstacleTemplates, c);
    Templates(r, "spawnableTrainTemplates", spawnableTrainTemplates, c);
    Templates(r, "spawnableSharksTemplates", spawnableSharksTemplates, c);
    Templates(r, "spawnableTrampolineTemplates", spawnableTrampolineTemplates, c);
    Templates(r, "spawnableCrabTemplates", spawnableCrabTemplates, c);
    Templates(r, "spawnableBirdTemplates", spawnableBirdTemplates, c);
    Template(r, "riverLaneMovingTemplate", riverLaneMovingTemplate, c);
    Template(r, "riverLaneStaticTemplate", riverLaneStaticTemplate, c);
    Template(r, "riverBorderLaneTemplate", riverBorderLaneTemplate, c);
}

// The results of Field are not tested because these values are optional: an absent one stays as
// the object was constructed. The quoted keys, spelling included, are what records must contain,
// so changing one here would leave its member unread for existing content.
void GroundLaneConfig::ReadOwnFields(const Json& r, const JsonRead::Context& c) {
    JsonRead::Field(r, "obstacleSpawnChance", obstacleSpawnChance, c);
    JsonRead::Field(r, "hasRandomObstaclesSpawnChance", hasRandomObstaclesSpawnChance, c);
    JsonRead::Field(r, "obstaclesSpawnPositions", obstaclesSpawnPositions, c);
    JsonRead::Field(r, "ignorePrev", ignorePrev, c);
    JsonRead::Field(r, "hasBird", hasBird, c);
    JsonRead::Field(r, "birdFrequencyMin", birdFrequencyMin, c);
    JsonRead::Field(r, "birdFrequencyMax", birdFrequencyMax, c);
    JsonRead::Field(r, "alwaysDropItem", alwaysDropItem, c);
    JsonRead::Field(r, "minItemsDropped", minItemsDropped, c);
    JsonRead::Field(r, "maxItemsDropped", maxItemsDropped, c);
    JsonRead::Field(r, "instantSpawnBird", instantSpawnBird, c);
    JsonRead::Field(r, "isTrainLane", isTrainLane, c);
    JsonRead::Field(r, "trainSpeed", trainSpeed, c);
    JsonRead::Field(r, "trainFrequencyMin", trainFrequencyMin, c);
    JsonRead::Field(r, "trainFrequencyMax", trainFrequencyMax, c);
    JsonRead::Field(r, "isCrabLane", isCrabLane, c);
    JsonRead::Field(r, "firstCrabPosition", firstCrabPosition, c);
    JsonRead::Field(r, "secondCrabPosition", secondCrabPosition, c);
    JsonRead::Field(r, "crabsSpeed", crabsSpeed, c);
    JsonRead::Field(r, "trampolinePosistion", trampolinePosistion, c);
    JsonRead::Field(r, "isLastLane", isLastLane, c);
}

void RiverMovingLaneConfig::ReadOwnFields(const Json& r, const JsonRead::Context& c) {
    JsonRead::Field(r, "lanesMaxSpeed", lanesMaxSpeed, c);
    JsonRead::Field(r, "lanesMinSpeed", lanesMinSpeed, c);
    JsonRead::Field(r, "maxGap", maxGap, c);
    JsonRead::Field(r, "minGap", minGap, c);
    JsonRead::Field(r, "smallLogSpawnRate", smallLogSpawnRate, c);
    JsonRead::Field(r, "mediumLogSpawnRate", mediumLogSpawnRate, c);
    JsonRead::Field(r, "largeLogSpawnRate", largeLogSpawnRate, c);
    JsonRead::Field(r, "spawnSmall", spawnSmall, c);
    JsonRead::Field(r, "spawnMedium", spawnMedium, c);
    JsonRead::Field(r, "spawnLarge", spawnLarge, c);
    JsonRead::Field(r, "hasSharkMoving", hasSharkMoving, c);
    JsonRead::Field(r, "initialBoostSpeedupAmount", initialBoostSpeedupAmount, c);
}

void RiverStaticLaneConfig::ReadOwnFields(const Json& r, const JsonRead::Context& c) {
    JsonRead::Field(r, "staticPlaformSpawnChance", staticPlaformSpawnChance, c);
    JsonRead::Field(r, "turleSpawnChance", turleSpawnChance, c);
    JsonRead::Field(r, "ignorePrev", ignorePrev, c);
    JsonRead::Field(r, "hasTurtles", hasTurtles, c);
    JsonRead::Field(r, "hasSharkStatic", hasSharkStatic, c);
    JsonRead::Field(r, "hasRandomPlatformSpawnChance", hasRandomPlatformSpawnChance, c);
    JsonRead::Field(r, "platfromsSpawnPositions", platfromsSpawnPositions, c);
}

// Both conditions matter: a lane of another kind, or one with random obstacles, reports no list.
// The pointer aims at this object's own vector, so the result must not outlive the config.
std::vector<RiverLanesSpawnConfig::CodeList> GroundLaneConfig::CodeListsRead() const {
    if (GroundKind() == Kind::Obstacles && !hasRandomObstaclesSpawnChance)
        return {{"obstaclesSpawnPositions", &obstaclesSpawnPositions}};
    return {};
}

std::vector<RiverLanesSpawnConfig::CodeList> RiverStaticLaneConfig::CodeListsRead() const {
    if (!hasRandomPlatformSpawnChance) return {{"platfromsSpawnPositions", &platfromsSpawnPositions}};
    return {};
}
