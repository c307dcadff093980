#pragma once
#include <string>

class PowerUp;

// The power-ups' authored values, read from content/powerups/. Every error is a ContentError
// naming the file and the field.
//   powerups/<button>.json  {"currency": "Magnets", "coinCost": 150, "oneUsePerLevel": false,
//                            "hapticsSettings": "Tap"}
class PowerUpContent {
public:
    static void ApplyButton(PowerUp& powerUp, const std::string& name);
};
