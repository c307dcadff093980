#pragma once
#include "src/foundation/PersistentSingleton.h"

namespace Brio::Haptics {

// The app-wide haptics switch (stored as "haptic") and the players that obey it.
class HapticsProvider : public PersistentSingleton<HapticsProvider> {
public:
    inline static bool haptic = false;
    bool allowOnAndroid = false;

    static void Soft();
    static void Single(float strength);
    static void Continuous(float strength, float duration);
    static void Success();
    static void Failure();
    static void Heavy();
    static void StopAll();
    static void SwapHaptic();

protected:
    void Awake() override;
};

}  // namespace Brio::Haptics
