/*
 * Runs one building slot: its look, its two buttons and whether it stands. Setup must come first,
 * because it links the controller and creates the look that SetState shows and hides. After that
 * the slot is either offered for sale (SetChooseToBuy, a click, then Build by the controller) or
 * open to attack (SetManualAttack, a click, then CheckForDefense). Choosing a building only
 * announces its data; Build is what makes it stand and stores that.
 */
#include "src/meta/MetaWorldBuilding.h"

#include "engine/core/Log.h"
#include "src/meta/MetaWorldController.h"
#include "src/meta/StoredSettingsSaves.h"

namespace Brio::MetaWorld {

void MetaWorldBuilding::Setup(MetaWorldController* owner, MetaWorldBuildingData* data, int id) {
    controller = owner;
    Data = data;
    Id = id;
    // A slot without data keeps its controller and id but gets no icon and no look.
    if (!data) return;
    if (IconSelectionButton* buy = ChooseToBuyButton.Get()) buy->Setup(data->icon);
    if (const engine::Template* look = data->buildingTemplate.Find()) {
        if (engine::GameObject* copy = engine::Instantiate(*look, &transform())) {
            copy->transform().SetLocalPosition({0, 0, 0});
            visual = copy->GetComponent<AnimatedVisual>();
        }
    } else if (data->buildingTemplate.IsSet()) {
        // An unset template is accepted silently; only a name that finds nothing is an error.
        engine::Log::Error("Building template " + data->buildingTemplate.name() + " is not registered");
    }
}

void MetaWorldBuilding::SetState(bool state) {
    // The controller decides by State, so it changes even when there is no look to show.
    State = state;
    if (AnimatedVisual* look = visual.Get()) look->gameObject().SetActive(state);
}

void MetaWorldBuilding::ShowBuyButton(bool shown) {
    if (IconSelectionButton* buy = ChooseToBuyButton.Get()) buy->gameObject().SetActive(shown);
}

void MetaWorldBuilding::ShowAttackButton(bool shown) {
    if (engine::Button* attack = ManualAttackButton.Get()) attack->gameObject().SetActive(shown);
}

void MetaWorldBuilding::SetManualAttack() {
    ShowAttackButton(true);
    if (engine::Button* attack = ManualAttackButton.Get())
        attack->onClick.AddListener(this, &MetaWorldBuilding::CheckForDefense);
}

void MetaWorldBuilding::DisableAttack() { ShowAttackButton(false); }

void MetaWorldBuilding::SetChooseToBuy() {
    ShowBuyButton(true);
    IconSelectionButton* buy = ChooseToBuyButton.Get();
    MultipleImageButton* states = buy ? buy->Button.Get() : nullptr;
    if (!states) return;
    if (ImageButtonData* inactive = states->GetStateButton(ButtonState::Inactive))
        inactive->OnClick.Subscribe(this, &MetaWorldBuilding::BuildingChosen);
}

// Also called directly by SelectCheapestBuilding, so listeners see an automatic pick just as they
// see a click.
void MetaWorldBuilding::BuildingChosen() {
    if (IconSelectionButton* buy = ChooseToBuyButton.Get()) buy->SetSelection(true);
    OnBuildingChosen.Raise(Data);
}

void MetaWorldBuilding::Build() {
    SetState(true);
    ShowBuyButton(false);
    // Id is the index under which GeneratePlayerWorld later reads this state back.
    if (MetaWorldController* owner = controller.Get())
        Saves::StoredSettingsSaves::SavePlayerWorldBuilding(owner->WorldId, Id, true);
}

void MetaWorldBuilding::CheckForDefense() {
    // Raised before the outcome is decided: in an opponent's world the controller answers by
    // hiding the attack buttons, so a defended attack is used up too.
    OnPlayerAttack.Raise();
    MetaWorldController* owner = controller.Get();
    if (owner && owner->HasDefense())
        Defend();
    else
        Destroy();
}

void MetaWorldBuilding::Destroy() {
    // Unlike Build, this stores nothing.
    SetState(false);
    ShowAttackButton(false);
}

void MetaWorldBuilding::Defend() { engine::Log::Info("ENEMY DEFENDED"); }

}  // namespace Brio::MetaWorld
