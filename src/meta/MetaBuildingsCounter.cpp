/*
 * Writes the number of active buildings over the number of all buildings, such as 3/8, and does so
 * again whenever OnPlayerBuildingBuilt fires.
 */
#include "src/meta/MetaBuildingsCounter.h"

#include "engine/core/Format.h"
#include "src/meta/MetaWorldController.h"

namespace Brio::MetaWorld {

void MetaBuildingsCounter::Init(MetaWorldController* controller) {
    Controller = controller;
    if (!controller) return;
    controller->OnPlayerBuildingBuilt.Subscribe(this, &MetaBuildingsCounter::UpdateCounter);
    // The event tells only of later buildings, so the first text is written here.
    UpdateCounter();
}

void MetaBuildingsCounter::UpdateCounter() {
    MetaWorldController* controller = Controller.Get();
    engine::Text* text = counterText.Get();
    if (!controller || !text) return;
    text->text = engine::Format("{0}/{1}", static_cast<int>(controller->ActiveBuildings.size()),
                                static_cast<int>(controller->Buildings.size()));
}

}  // namespace Brio::MetaWorld
