#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/foundation/SceneSingleton.h"

// A phone-like status bar for captures: the device's battery level and the local time.
class StatusBarDisplay : public SceneSingleton<StatusBarDisplay> {
public:
    bool showBattery = true;
    engine::Ref<engine::GameObject> batteryParent;
    engine::Ref<engine::Image> batteryFillImage;
    bool showTime = true;
    engine::Ref<engine::GameObject> timeParent;
    engine::Ref<engine::Text> timeText;

    void UpdateBattery();
    void UpdateTime();

protected:
    void Start() override;
    void Update() override;
};
