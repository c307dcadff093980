#pragma once
#include <string>

namespace Brio::Saves {

// The meta world's values in stored settings.
class StoredSettingsSaves {
public:
    static constexpr const char* CurrentWorldKey = "CURRENT_WORLD";

    static int GetCurrentWorld(int def);
    static void SetCurrentWorld(int val);
    // The current value + 1.
    static void SetCurrentWorld();

    // "PLAYER_WORLD_" + world + "_" + building: 1 standing, 0 not.
    static std::string PlayerWorldBuildingKey(int world, int building);
    static bool GetPlayerWorldBuilding(int world, int building);
    static void SavePlayerWorldBuilding(int world, int building, bool state);
};

}  // namespace Brio::Saves
