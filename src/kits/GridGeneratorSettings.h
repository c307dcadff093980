#pragma once
#include "engine/core/Math.h"
#include "engine/core/Template.h"

// How a grid generator fills its board.
struct GridGeneratorSettings {
    engine::TemplateRef gridElement;  // copied into every cell; its root carries a GridElement
    int height = 0;
    int width = 0;
    engine::Vector3 initialRotation;  // local rotation of every element, degrees
    float cellSize = 1;
    bool controlCamera = false;  // fit the main camera to the grid at start
    float cameraOffset = 0.7f;   // added to the width when the camera is fitted
    float totalStartDelay = 0;   // seconds over which a start or end animation is spread
};
