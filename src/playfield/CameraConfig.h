#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/store/JsonFile.h"

// The level camera's poses at the two ends of the level and its follow rates.
struct CameraConfig {
    std::string name;
    float forwardSpeed = 1;
    float sideFollowSpeed = 3;
    float sideMax = 0;  // unused: the sideways limit comes from the level width
    engine::Vector3 offset;
    bool isMovingForward = false;
    float minPosX = 0;
    float maxPosX = 0;
    float minPosY = 0;
    float maxPosY = 0;
    float minPosZ = 0;
    float maxPosZ = 0;
    float minRotX = 0;
    float maxRotX = 0;

    // The fields by name, "offset" as [x, y, z]; a malformed file throws engine::ContentError
    // naming the file and the field.
    static std::unique_ptr<CameraConfig> FromJson(const engine::Json& record, const std::string& file);
    // content/playfield/camera/<name>.json, read once.
    static const CameraConfig& Load(const std::string& name);
};
