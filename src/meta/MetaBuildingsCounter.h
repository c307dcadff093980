/*
 * A label that Init ties to one world controller and that then follows its building lists.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Brio::MetaWorld {

class MetaWorldController;

// "standing/slots" of a world.
class MetaBuildingsCounter : public engine::Component {
public:
    engine::Ref<engine::Text> counterText;
    engine::Ref<MetaWorldController> Controller;

    void Init(MetaWorldController* controller);
    // Leaves the text as it is when the controller or the label is gone.
    void UpdateCounter();
};

}  // namespace Brio::MetaWorld
