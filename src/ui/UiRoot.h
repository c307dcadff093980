#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "src/ui/UiRootType.h"

namespace Brio::UI::Windows {

// An anchor in a scene under which windows are placed.
class UiRoot : public engine::Component {
public:
    UiRootType RootType = UiRootType::Local;
    engine::Ref<engine::Transform> OverrideWindowsParent;

    engine::Transform* WindowsParent();
};

}  // namespace Brio::UI::Windows
