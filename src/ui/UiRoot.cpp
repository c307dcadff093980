/*
 * Names root types for messages and picks the transform windows are parented to.
 */
#include "src/ui/UiRoot.h"

namespace Brio::UI::Windows {

std::string ToString(UiRootType type) {
    switch (type) {
        case UiRootType::World: return "World";
        case UiRootType::Local: return "Local";
    }
    // A value outside the enum prints as its number, so 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

engine::Transform* UiRoot::WindowsParent() {
    if (auto* t = OverrideWindowsParent.Get()) return t;
    return &transform();
}

}  // namespace Brio::UI::Windows
