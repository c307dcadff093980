#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "src/ui/ISelectable.h"

// Mirrors the selection of the ISelectable on its own object into an animator bool.
class SelectionButtonFeedbacks : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    std::string selectedBoolString;

    void SelectableIsSelected(ISelectable* selectable, bool isSelected);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ISelectable* selectableComponent = nullptr;
    engine::Ref<engine::Component> selectableOwner;
    engine::Subscription subscription;
};
