/*
 * Builds camera configs from JSON records. Load turns a name into a content path and gives the
 * loader a callback; the callback passes the record to FromJson, which copies it field by field
 * into a new config owned by the caller.
 */
#include "src/playfield/CameraConfig.h"

#include <vector>

#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"

using engine::JsonRead;

std::unique_ptr<CameraConfig> CameraConfig::FromJson(const engine::Json& record, const std::string& file) {
    const auto c = JsonRead::Context::Content(file);
    auto config = std::make_unique<CameraConfig>();
    JsonRead::Field(record, "forwardSpeed", config->forwardSpeed, c);
    JsonRead::Field(record, "sideFollowSpeed", config->sideFollowSpeed, c);
    JsonRead::Field(record, "sideMax", config->sideMax, c);
    std::vector<float> offset;
    if (JsonRead::Field(record, "offset", offset, c)) {
        // Checked before the indexing below: a list of two numbers throws an error naming the file
        // and "offset" instead of reading past its end.
        if (offset.size() != 3) throw engine::ContentError(file, "offset", "needs three numbers [x, y, z]");
        config->offset = engine::Vector3(offset[0], offset[1], offset[2]);
    }
    JsonRead::Field(record, "isMovingForward", config->isMovingForward, c);
    JsonRead::Field(record, "minPosX", config->minPosX, c);
    JsonRead::Field(record, "maxPosX", config->maxPosX, c);
    JsonRead::Field(record, "minPosY", config->minPosY, c);
    JsonRead::Field(record, "maxPosY", config->maxPosY, c);
    JsonRead::Field(record, "minPosZ", config->minPosZ, c);
    JsonRead::Field(record, "maxPosZ", config->maxPosZ, c);
    JsonRead::Field(record, "minRotX", config->minRotX, c);
    JsonRead::Field(record, "maxRotX", config->maxRotX, c);
    return config;
}

const CameraConfig& CameraConfig::Load(const std::string& name) {
    // The name "river" would load playfield/camera/river.json.
    return engine::ContentLoader::Load<CameraConfig>(name, "playfield/camera/" + name + ".json",
                                                     [&](const engine::Json& record, const JsonRead::Context& context) {
                                                         auto config = FromJson(record, context.file);
                                                         // The name comes from the argument, as FromJson
                                                         // reads none from the record.
                                                         config->name = name;
                                                         return config;
                                                     });
}
