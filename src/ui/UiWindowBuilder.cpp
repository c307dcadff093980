/*
 * Looks up what a new window needs: a root of the wanted type among the loaded objects and a
 * template in the current mode's settings. A miss is handled differently in each: FindRoot returns
 * a reference and so has to throw, while FindTemplate reports the failure and returns null, which
 * CreateWindow passes on as no window.
 */
#include "src/ui/UiWindowBuilder.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "src/foundation/DebugsController.h"
#include "src/foundation/ModeSettingsSource.h"
#include "src/foundation/SettingsContainer.h"
#include "src/ui/WindowSettings.h"

namespace Brio::UI::Windows {

UiRoot& UiWindowBuilder::FindRoot(UiRootType rootType) {
    for (UiRoot* root : engine::FindObjectsOfType<UiRoot>())
        if (root->RootType == rootType) return *root;
    throw std::runtime_error(engine::Format("Can not find UiRoot of type {0}", ToString(rootType)));
}

// The type serves only to name the class in the failure report; matches decides which template
// fits.
const engine::Template* UiWindowBuilder::FindTemplate(const std::type_info& type, bool (*matches)(Window*)) {
    const engine::Template* found = nullptr;
    auto* source = Brio::Settings::ModeSettingsSource::Current();
    Brio::Settings::SettingsContainer* container = source ? source->CurrentSettings() : nullptr;
    // A mode without window settings is a miss like a missing template, not a crash.
    WindowSettings* settings = container ? container->GetSettings<WindowSettings>() : nullptr;
    if (settings) {
        for (const engine::Template* t : settings->windows) {
            // WindowOf can give null; the dynamic_cast in matches then gives null too, and the
            // entry is passed over.
            if (matches(WindowSettings::WindowOf(t))) {
                found = t;
                break;
            }
        }
    }
    if (!found)
        Brio::DebugsController::FailedToFind("Window", Brio::Settings::SettingsContainer::FullTypeName(type.name()));
    return found;
}

}  // namespace Brio::UI::Windows
