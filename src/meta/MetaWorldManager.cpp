/*
 * Turns the stored current world into a scene object and applies attacks to the player's stored
 * buildings. GenerateWorld finds the world's entry, copies its template and passes the copy its
 * index and building data; it also sets the world that Reward draws from. GetAttacked works on
 * currency and stored state alone and does not change a world already on screen. Start gives the
 * worlds their ids.
 */
#include "src/meta/MetaWorldManager.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/ListExtensions.h"
#include "src/meta/StoredSettingsSaves.h"

namespace Brio::MetaWorld {

using Saves::StoredSettingsSaves;

void MetaWorldManager::Start() {
    if (WorldConfig) WorldConfig->SetupIds();
}

void MetaWorldManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) GetAttacked();
}

int MetaWorldManager::CurrentWorldId() const { return StoredSettingsSaves::GetCurrentWorld(0); }

int MetaWorldManager::Reward() const {
    if (!currentWorldConfig) return 0;
    return engine::Random::Range(currentWorldConfig->minReward, currentWorldConfig->maxReward);
}

MetaWorldController* MetaWorldManager::GenerateWorld(engine::Transform* root, WorldState state) {
    const int index = StoredSettingsSaves::GetCurrentWorld(0);
    // The stored index need not fit this configuration: with three worlds, 3 is refused, as is an
    // index whose entry is null.
    if (!WorldConfig || index < 0 || index >= static_cast<int>(WorldConfig->worlds.size()) ||
        !WorldConfig->worlds[static_cast<std::size_t>(index)]) {
        engine::Log::Error("No meta world " + std::to_string(index) + " in the world configuration");
        return nullptr;
    }
    // From here on Reward draws from this world, even when the template lookup below fails.
    currentWorldConfig = WorldConfig->worlds[static_cast<std::size_t>(index)];
    const engine::Template* worldTemplate = currentWorldConfig->controller.Find();
    if (!worldTemplate) {
        engine::Log::Error("World template " + currentWorldConfig->controller.name() + " is not registered");
        return nullptr;
    }
    MetaWorldController* copy = engine::Instantiate<MetaWorldController>(*worldTemplate, root);
    if (!copy) {
        engine::Log::Error("World template " + worldTemplate->name() + " has no MetaWorldController");
        return nullptr;
    }
    currentWorldController = copy;
    // Must precede GenerateWorld, which reads the player's stored buildings under this id.
    copy->WorldId = index;
    copy->GenerateWorld(state == WorldState::Player, currentWorldConfig->buildingData);
    return copy;
}

void MetaWorldManager::GetAttacked() {
    auto* currencies = Economy::CurrencyManager::Instance.Get();
    // Here the Shield is really spent, whereas HasDefense only asks whether one is at hand.
    if (currencies && currencies->CanSpend(Economy::Currency::Shield, 1)) {
        currencies->SpendCurrency(Economy::Currency::Shield, 1);
        engine::Log::Warning("SHIELD ACTIVATED!");
        return;
    }
    const int world = StoredSettingsSaves::GetCurrentWorld(0);
    if (!WorldConfig || world < 0 || world >= static_cast<int>(WorldConfig->worlds.size()) ||
        !WorldConfig->worlds[static_cast<std::size_t>(world)])
        return;
    // Goes through the building indices in random order and takes the first that stands. If 0 and
    // 1 stand and the order is 2, 0, 3, 1, then 2 is passed over and 0 is lost. At most one
    // building falls per attack, and when none stands nothing is stored.
    std::vector<int> indices(WorldConfig->worlds[static_cast<std::size_t>(world)]->buildingData.size());
    std::iota(indices.begin(), indices.end(), 0);
    ListExtensions::Shuffle(indices);
    for (int index : indices)
        if (StoredSettingsSaves::GetPlayerWorldBuilding(world, index)) {
            StoredSettingsSaves::SavePlayerWorldBuilding(world, index, false);
            return;
        }
}

}  // namespace Brio::MetaWorld
