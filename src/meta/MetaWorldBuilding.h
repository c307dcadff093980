/*
 * Carries one slot's state, its buttons and the two events through which clicks reach listeners
 * outside it. The look and the controller stay empty until Setup has run.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "src/meta/AnimatedVisual.h"
#include "src/meta/MetaBuildingSettings.h"
#include "src/meta/MetaWorldBuildingData.h"
#include "src/ui/IconSelectionButton.h"

namespace Brio::MetaWorld {

// Only declared, because MetaWorldController.h includes this header and including it back would be
// circular.
class MetaWorldController;

// One building slot of a world.
class MetaWorldBuilding : public engine::Component {
public:
    MetaBuildingSettings* settings = nullptr;  // not read
    engine::Ref<engine::Button> ManualAttackButton;
    engine::Ref<IconSelectionButton> ChooseToBuyButton;

    // Null for a slot beyond the end of the world's building data.
    MetaWorldBuildingData* Data = nullptr;
    // Whether the building stands; standing slots are skipped when the controller builds or picks
    // the cheapest.
    bool State = false;
    // The slot's index at set-up, which a later shuffle of the controller's list does not change.
    int Id = 0;

    engine::Event<MetaWorldBuildingData*> OnBuildingChosen;  // the player picked this building to buy
    engine::Event<> OnPlayerAttack;

    void Setup(MetaWorldController* controller, MetaWorldBuildingData* data, int id);
    void SetState(bool state);
    void SetManualAttack();
    void DisableAttack();
    void SetChooseToBuy();
    void BuildingChosen();
    void Build();
    void CheckForDefense();
    void Destroy();
    void Defend();

    AnimatedVisual* Visual() const { return visual.Get(); }

private:
    void ShowBuyButton(bool shown);
    void ShowAttackButton(bool shown);

    engine::Ref<AnimatedVisual> visual;  // "template": the look created at set-up
    engine::Ref<MetaWorldController> controller;
};

}  // namespace Brio::MetaWorld
