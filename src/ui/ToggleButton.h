/*
 * Describes a switch that ties a button, an animator and a stored setting together, with a default
 * for each platform.
 */
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

// An on/off switch whose state is stored under "Toggle_" + toggleId.
class ToggleButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    bool status = false;
    // Toggles with the same id share one stored value.
    std::string toggleId;
    engine::Ref<engine::Animator> anim;
    // Used on any device that does not report itself as an iPhone.
    bool defaultStatusAndroid = false;
    bool defaultStatusIOS = false;

    // Setup raises this too, so subscribers can hear the loaded status without a press.
    engine::Event<bool>& OnClick() { return onClick; }

    bool DefaultStatus() const;
    bool CurrentStatus() const;
    void SaveStatus();
    void LoadStatus();
    void Setup();
    void ButtonPress();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Key() const { return "Toggle_" + toggleId; }
    engine::Event<bool> onClick;
};
