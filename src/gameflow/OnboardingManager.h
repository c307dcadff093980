#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/foundation/SceneSingleton.h"

namespace Brio::Onboarding {

// A generic onboarding step, run on its level.
class Onboarding : public engine::Component {
public:
    virtual void Setup() = 0;
};

struct OnboardingsRespectiveLevels {
    engine::Ref<Onboarding> onboardingScript;
    std::int32_t respectiveLevel = 0;  // runs on shown level respectiveLevel + 1
};

// Runs the first step listed for the shown level number when it starts.
class OnboardingManager : public SceneSingleton<OnboardingManager> {
public:
    std::vector<OnboardingsRespectiveLevels> allOnboardings;

    void CheckPossibleOnboarding();

protected:
    void Start() override { CheckPossibleOnboarding(); }
};

}  // namespace Brio::Onboarding
