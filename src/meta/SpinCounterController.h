#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "src/economy/CurrenciesSettings.h"
#include "src/ui/ProgressDisplay.h"

namespace Brio::SlotMachine {

// Shows the Spin balance against its cap, as texts and a bar.
class SpinCounterController : public engine::Component {
public:
    std::string textWrapper = "{0}/{1}";  // {0} the balance, {1} the cap
    engine::Ref<ProgressDisplay> progressDisplay;
    std::vector<engine::Ref<engine::Text>> counterTexts;
    Economy::CurrenciesSettings* TargetCurrencySettings = nullptr;
    int maxAmount = 0;

    void CurrencyWasUpdated(Economy::Currency currency, int amount);
    void UpdateDisplay(int newAmount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void WriteTexts(int amount);
    // Balance over cap; 0 for a cap that is not positive, whose fraction has no meaning.
    float Fraction(int amount) const;

    engine::Subscription updated;
};

}  // namespace Brio::SlotMachine
