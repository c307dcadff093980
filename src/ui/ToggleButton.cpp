/*
 * Keeps an on/off value in stored settings and shows it through an animator and an event. Enabling
 * loads the value, raises onClick with it and plays the matching idle state; a press flips, saves
 * and announces it.
 */
#include "src/ui/ToggleButton.h"

#include "engine/device/DeviceInfo.h"
#include "engine/store/StoredSettings.h"

bool ToggleButton::DefaultStatus() const {
    return engine::DeviceInfo::Current().IsIPhone() ? defaultStatusIOS : defaultStatusAndroid;
}

// Only a stored 1 reads as on; the platform default is the fallback.
bool ToggleButton::CurrentStatus() const { return engine::StoredSettings::GetInt(Key(), DefaultStatus() ? 1 : 0) == 1; }

void ToggleButton::SaveStatus() { engine::StoredSettings::SetInt(Key(), status ? 1 : 0); }

void ToggleButton::LoadStatus() { status = CurrentStatus(); }

void ToggleButton::Setup() {
    status = CurrentStatus();
    onClick.Raise(status);
}

void ToggleButton::OnEnable() {
    Setup();
    if (anim) {
        anim->SetBool("status", status);
        anim->Play(status ? "ON IDLE" : "OFF IDLE");
    }
    if (button) button->onClick.AddListener(this, &ToggleButton::ButtonPress);
}

void ToggleButton::OnDisable() {
    if (button) button->onClick.RemoveAllListeners();
}

void ToggleButton::ButtonPress() {
    status = !status;
    if (anim) anim->SetBool("status", status);
    // Saved before the event, so a listener that calls CurrentStatus gets the new value.
    SaveStatus();
    onClick.Raise(status);
}
