#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Template.h"

// The rack's size.
struct MatchConfig {
    std::string name;
    std::int32_t maxSlots = 7;
    // Authored but read by nothing.
    std::int32_t mergeNumber = 3;
    engine::TemplateRef emptySlotTemplate;
    float moveToSlotTime = 0.5f;
};
