/*
 * Keeps the current world and each building's state in stored settings.
 */
#include "src/meta/StoredSettingsSaves.h"

#include "engine/store/StoredSettings.h"

namespace Brio::Saves {

int StoredSettingsSaves::GetCurrentWorld(int def) { return engine::StoredSettings::GetInt(CurrentWorldKey, def); }

void StoredSettingsSaves::SetCurrentWorld(int val) { engine::StoredSettings::SetInt(CurrentWorldKey, val); }

// With nothing stored the default 0 counts, so the first call stores 1.
void StoredSettingsSaves::SetCurrentWorld() { SetCurrentWorld(GetCurrentWorld(0) + 1); }

std::string StoredSettingsSaves::PlayerWorldBuildingKey(int world, int building) {
    // World 1, building 12 gives "PLAYER_WORLD_1_12"; the underscore keeps it apart from world 11,
    // building 2.
    return "PLAYER_WORLD_" + std::to_string(world) + "_" + std::to_string(building);
}

bool StoredSettingsSaves::GetPlayerWorldBuilding(int world, int building) {
    return engine::StoredSettings::GetInt(PlayerWorldBuildingKey(world, building), 0) != 0;
}

void StoredSettingsSaves::SavePlayerWorldBuilding(int world, int building, bool state) {
    engine::StoredSettings::SetInt(PlayerWorldBuildingKey(world, building), state ? 1 : 0);
}

}  // namespace Brio::Saves
