/*
 * Forces one layout rebuild at Start, if a transform is set.
 */
#include "src/ui/LayoutGroupAutoUpdate.h"

#include "engine/ui/LayoutGroup.h"

void LayoutGroupAutoUpdate::Start() {
    if (layoutGroupTransform) engine::LayoutGroup::ForceRebuildLayoutImmediate(*layoutGroupTransform);
}
