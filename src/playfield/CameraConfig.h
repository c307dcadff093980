#pragma once
#include <string>

#include "engine/core/Math.h"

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
};
