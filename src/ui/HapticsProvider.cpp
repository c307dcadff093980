/*
 * Holds the haptics switch and plays effects through the device layer. Awake loads the switch from
 * the stored settings, each player returns early while it is off, and SwapHaptic flips, stores and
 * announces it. The switch is static and starts false, so calls made before Awake play nothing.
 */
#include "src/ui/HapticsProvider.h"

#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Haptics.h"
#include "engine/store/StoredSettings.h"
#include "src/ui/SettingsEvents.h"

namespace Brio::Haptics {

namespace {
constexpr const char* HapticKey = "haptic";
void Played() {
    if (HapticsProvider::haptic) engine::Log::Info("PLAYED HAPTIC");
}
}  // namespace

void HapticsProvider::Awake() {
    PersistentSingleton<HapticsProvider>::Awake();
    const bool iPhone = engine::DeviceInfo::Current().IsIPhone();
    // The device only decides the default: on for an iPhone, off elsewhere. A stored 0 or 1 takes
    // precedence, so a user's choice survives a restart.
    haptic = engine::StoredSettings::GetInt(HapticKey, iPhone ? 1 : 0) != 0;
}

void HapticsProvider::Soft() {
    if (!haptic) return;
    // A fixed, weak strength, where Single lets the caller choose.
    engine::Haptics::Current().PlayEmphasis(0.15f, 0.0f);
    Played();
}

void HapticsProvider::Single(float strength) {
    if (!haptic) return;
    engine::Haptics::Current().PlayEmphasis(strength, 0.0f);
    Played();
}

void HapticsProvider::Continuous(float strength, float duration) {
    if (!haptic) return;
    engine::Haptics::Current().PlayConstant(strength, 0.0f, duration);
}

void HapticsProvider::Success() {
    if (!haptic) return;
    engine::Haptics::Current().PlayPreset(engine::HapticPreset::Success);
}

void HapticsProvider::Failure() {
    if (!haptic) return;
    engine::Haptics::Current().PlayPreset(engine::HapticPreset::Failure);
}

void HapticsProvider::Heavy() {
    if (!haptic) return;
    engine::Haptics::Current().PlayPreset(engine::HapticPreset::HeavyImpact);
}

void HapticsProvider::StopAll() {
    if (!haptic) return;
    engine::Haptics::Current().Stop();
}

// The new state is set and stored before the event is raised, so listeners that read haptic or the
// setting already see the new value.
void HapticsProvider::SwapHaptic() {
    haptic = !haptic;
    engine::StoredSettings::SetInt(HapticKey, haptic ? 1 : 0);
    Brio::Events::SettingsEvents::OnHapticsStateChanged.Raise(haptic);
}

}  // namespace Brio::Haptics
