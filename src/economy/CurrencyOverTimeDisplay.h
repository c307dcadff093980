#pragma once
#include <chrono>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "src/economy/CurrencyOverTimeController.h"

namespace Brio::Economy {

// Shows the time left until a refill's next grant, every frame.
class CurrencyOverTimeDisplay : public engine::Component {
public:
    using TimeSpan = std::chrono::system_clock::duration;

    CurrencyOverTimeSettings* TargetSettings = nullptr;
    bool HasTextFormat = false;
    std::string textWrapper = "You will get {0} in {1}";
    engine::Ref<engine::Text> displayText;  // the text on this object when left empty
    engine::Ref<CurrencyOverTimeController> ListeningController;

    void Setup();
    // "1d 02h", "3h 07min", "12min 05s", "45s"; `ignoreSeconds` always shows hours and minutes.
    static std::string ToTimerString(TimeSpan span, bool ignoreSeconds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool badWrapperReported = false;
};

}  // namespace Brio::Economy
