/*
 * Fills a world's building slots and records which of them stand. GenerateWorld is the way in: it
 * sets up the slots, then either restores the player's stored buildings or makes up an opponent's.
 * WorldId must be set before that call, since stored buildings are read under it. Afterwards the
 * player's world changes through ConstructBuilding, while an opponent's world reacts to the slots'
 * OnPlayerAttack event. ActiveBuildings starts with the slots standing at generation and gains
 * those built later.
 */
#include "src/meta/MetaWorldController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/ListExtensions.h"
#include "src/meta/StoredSettingsSaves.h"

namespace Brio::MetaWorld {

using Saves::StoredSettingsSaves;

bool MetaWorldController::HasDefense() const {
    if (PlayerWorld) {
        auto* currencies = Economy::CurrencyManager::Instance.Get();
        // Without a currency manager the player counts as having no Shield.
        return currencies && currencies->CanSpend(Economy::Currency::Shield, 1);
    }
    return engine::Random::Range(0.0f, 1.0f) > 0.5f;
}

void MetaWorldController::GenerateWorld(bool playerWorld, const std::vector<MetaWorldBuildingData*>& BuildingData) {
    PlayerWorld = playerWorld;
    ActiveBuildings.clear();
    if (Buildings.size() > BuildingData.size())
        engine::Log::Error("World " + std::to_string(WorldId) +
                           " has more building slots than building data: the "
                           "extra slots stay empty");
    // All slots are set up before any state is applied, because SetState acts on the look that
    // Setup creates. With three slots and two data entries, slot 2 gets null data but still its
    // own id.
    for (std::size_t i = 0; i < Buildings.size(); ++i)
        if (MetaWorldBuilding* building = Buildings[i].Get())
            building->Setup(this, i < BuildingData.size() ? BuildingData[i] : nullptr, static_cast<int>(i));
    if (playerWorld)
        GeneratePlayerWorld();
    else
        GenerateRandom();
}

void MetaWorldController::GeneratePlayerWorld() {
    for (std::size_t i = 0; i < Buildings.size(); ++i) {
        MetaWorldBuilding* building = Buildings[i].Get();
        if (!building) continue;
        // Restores the stored state directly rather than through Build, which would write it to
        // the store again.
        building->SetState(StoredSettingsSaves::GetPlayerWorldBuilding(WorldId, static_cast<int>(i)));
        if (building->State)
            ActiveBuildings.emplace_back(building);
        else
            building->SetChooseToBuy();
    }
}

void MetaWorldController::GenerateRandom() {
    Owner = std::make_unique<Character>();
    // The upper bound is left out, so this gives 2 or 3; a world with fewer slots lowers it
    // further down.
    int count = engine::Random::Range(2, 4);
    // Shuffling the slot list itself means that its first entries are distinct random slots. From
    // here on the list is no longer in slot order, but each building's Id still holds its original
    // index.
    ListExtensions::Shuffle(Buildings);
    for (auto& ref : Buildings)
        if (MetaWorldBuilding* building = ref.Get()) building->SetState(false);
    count = std::min(count, static_cast<int>(Buildings.size()));
    for (int i = 0; i < count; ++i) {
        MetaWorldBuilding* building = Buildings[static_cast<std::size_t>(i)].Get();
        if (!building) continue;
        building->SetState(true);
        building->SetManualAttack();
        building->OnPlayerAttack.Subscribe(this, &MetaWorldController::PlayerTriedAttack);
        ActiveBuildings.emplace_back(building);
    }
}

void MetaWorldController::Constructed(MetaWorldBuilding& building) {
    ActiveBuildings.emplace_back(&building);
    OnPlayerBuildingBuilt.Raise();
}

void MetaWorldController::ConstructBuilding(MetaWorldBuildingData* data) {
    for (auto& ref : Buildings) {
        MetaWorldBuilding* building = ref.Get();
        // A slot that stands already is skipped, so a building is never counted twice.
        if (!building || building->Data != data || building->State) continue;
        // Build sets State, so it must run before the search for the next cheapest building or the
        // new one could be picked again. Listeners to OnPlayerBuildingBuilt then run with the next
        // choice already made.
        building->Build();
        SelectCheapestBuilding();
        Constructed(*building);
        return;
    }
}

// Takes the first slot not standing, whatever its data, and picks no next building afterwards.
void MetaWorldController::ConstructBuilding() {
    for (auto& ref : Buildings) {
        MetaWorldBuilding* building = ref.Get();
        if (!building || building->State) continue;
        building->Build();
        Constructed(*building);
        return;
    }
}

void MetaWorldController::SelectCheapestBuilding() {
    MetaWorldBuilding* cheapest = nullptr;
    for (auto& ref : Buildings) {
        MetaWorldBuilding* building = ref.Get();
        if (!building || building->State || !building->Data) continue;
        // Strictly less, so the earlier slot wins a tie: costs 30, 10, 10 pick index 1.
        if (!cheapest || building->Data->cost < cheapest->Data->cost) cheapest = building;
    }
    if (cheapest) cheapest->BuildingChosen();
}

// Empty references are passed over, so a world without any slots counts as full.
bool MetaWorldController::IsFull() const {
    for (auto& ref : Buildings)
        if (MetaWorldBuilding* building = ref.Get(); building && !building->State) return false;
    return true;
}

void MetaWorldController::PlayerTriedAttack() {
    // Hides the button of every slot, not just the attacked one, which is what limits a visit to
    // one attack.
    for (auto& ref : Buildings)
        if (MetaWorldBuilding* building = ref.Get()) building->DisableAttack();
}

void MetaWorldController::Close() { engine::Destroy(&gameObject()); }

}  // namespace Brio::MetaWorld
