#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

// Lays out the children placed during creation before the first frame is drawn.
class LayoutGroupAutoUpdate : public engine::Component {
public:
    engine::Ref<engine::RectTransform> layoutGroupTransform;

protected:
    void Start() override;
};
