#pragma once
#include <string>

class Match3Manager;
class PowerUp;

// The power-ups' authored values, read from content/powerups/. Every error is a ContentError
// naming the file and the field.
//   powerups/<button>.json       {"currency": "Magnets", "coinCost": 150, "oneUsePerLevel": false,
//                                 "hapticsSettings": "Tap"}
//   powerups/<timings>.json      {"magnetMoveToSlotTime": 0.4, "magnetMoveToSlotEase": "OutBack",
//                                 "magnetMergeJoinTime": 0.25, "magnetJoinEase": "InBack"}
class PowerUpContent {
public:
    static void ApplyButton(PowerUp& powerUp, const std::string& name);
    // The magnet's timings and eases on the rack.
    static void ApplyMagnetTimings(Match3Manager& rack, const std::string& name);
};
