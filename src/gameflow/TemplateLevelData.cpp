/*
 * Places an instance of the level's template at the world origin, unrotated, or nothing without a
 * template.
 */
#include "src/gameflow/TemplateLevelData.h"

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace Brio::GameLevels {

void TemplateLevelData::LoadData() const {
    if (!levelTemplate) return;
    engine::Instantiate(*levelTemplate, engine::Vector3(0, 0, 0), engine::Quaternion());
}

}  // namespace Brio::GameLevels
