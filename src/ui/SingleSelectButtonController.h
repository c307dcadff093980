#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "src/ui/ISelectable.h"

namespace Brio::UI {

// Keeps one member of its group selected: selecting one deselects the others.
class SingleSelectButtonController : public engine::Component {
public:
    std::vector<ISelectable*> Selectables;
    void SelectButton(ISelectable* wasSelected, bool state);

protected:
    void Awake() override;

private:
    // The components behind Selectables, so a destroyed member is skipped.
    std::vector<engine::Ref<engine::Component>> members;
};

}  // namespace Brio::UI
