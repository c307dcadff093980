#pragma once
#include "engine/core/Template.h"

// A saved layout of spawn points, as a template.
struct SpawnPointsLayouts {
    const engine::Template* spawnPointsLayoutTemplate = nullptr;
};
