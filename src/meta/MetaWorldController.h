#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/meta/Character.h"
#include "src/meta/MetaWorldBuilding.h"

namespace Brio::MetaWorld {

// A world on screen: the player's own, with stored buildings to construct, or an opponent's,
// made up on the spot with one attack per visit.
class MetaWorldController : public engine::Component {
public:
    std::vector<engine::Ref<MetaWorldBuilding>> Buildings;  // placed in the template, in slot order

    bool PlayerWorld = false;
    std::unique_ptr<Character> Owner;  // an opponent's world only
    std::vector<engine::Ref<MetaWorldBuilding>> ActiveBuildings;
    int WorldId = 0;
    engine::Event<> OnPlayerBuildingBuilt;

    // The player's world: a Shield is at hand (nothing is spent). An opponent's: about half the time.
    bool HasDefense() const;

    void GenerateWorld(bool playerWorld, const std::vector<MetaWorldBuildingData*>& BuildingData);
    // Builds the first unbuilt slot of that building; nothing when every such slot stands.
    void ConstructBuilding(MetaWorldBuildingData* data);
    void ConstructBuilding();
    void SelectCheapestBuilding();
    bool IsFull() const;
    void PlayerTriedAttack();
    void Close();

private:
    void GeneratePlayerWorld();
    void GenerateRandom();
    void Constructed(MetaWorldBuilding& building);
};

}  // namespace Brio::MetaWorld
