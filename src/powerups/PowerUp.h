#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/economy/Currency.h"

namespace Brio::Economy {
class CurrencyManager;
}
namespace Brio::Haptics {
struct HapticsSettings;
}
namespace engine {
class Button;
class Text;
}  // namespace engine

// A power-up button group: the magnet (Magnets) or the extra slot (ExtraSlots). Locked below its
// unlock level; otherwise a tap uses one from the player's stock when there is stock, or buys one
// for coins.
class PowerUp : public engine::Component {
public:
    // Selects the power-up and is the currency of its stock.
    Brio::Economy::Currency currency = Brio::Economy::Currency::Magnets;
    std::int32_t coinCost = 0;
    // After one use the button shows its used look for the rest of the level.
    bool oneUsePerLevel = false;
    bool used = false;
    // The three looks; only activeButton has a listener.
    engine::Ref<engine::Button> activeButton;
    engine::Ref<engine::Button> inactiveButton;
    engine::Ref<engine::Button> lockedButton;
    // Each text's parent object is its badge, shown and hidden as a whole.
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> stockText;
    engine::Ref<engine::Text> inactivePriceText;
    engine::Ref<Brio::Economy::CurrencyManager> cm;
    // Set for 1.5 seconds after each use.
    bool ignoreInput = false;
    const Brio::Haptics::HapticsSettings* hapticsSettings = nullptr;

    // The coin look, unless the button is used up or there is stock to use.
    void CheckCanBuy();
    void CurrencyUpdated(Brio::Economy::Currency updatedCurrency, int amount);
    void OnActiveButtonClicked();
    // Runs the power-up on the rack; false when the rack refused it (or there is none).
    bool CallPowerUp();
    void EnableInput();
    // The used look.
    void SetInactive();

    bool locked() const { return isLocked; }
    // Whether this power-up is locked on the given level index.
    bool LockedOnLevel(int levelIndex) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Listen();
    void ShowStock(int amount);
    void ShowCoins(int coins);
    static void SetShown(engine::Component* look, bool shown);
    static void SetBadgeShown(engine::Text* text, bool shown);
    bool StockBadgeShown() const;

    bool isLocked = false;
    bool started = false;
    // The amounts the look was last chosen for.
    int shownCoins = -1;
    int shownStock = -1;
    engine::Subscription currencySubscription;
};
