/*
 * Declares a HUD counter that is reachable both as a scene singleton and through the RackCoins
 * hook. Its references are looked up at each use, and an unset text or animator just skips that
 * part of the display.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tweening/Ease.h"
#include "src/economy/Currency.h"
#include "src/foundation/SceneSingleton.h"
#include "src/rack/RackPeers.h"

namespace engine {
class Animator;
class Template;
class Text;
class Transform;
}  // namespace engine

// The HUD's coin counter: follows the coin balance; a picked coin flies to it and is paid on arrival.
class CoinManager : public SceneSingleton<CoinManager>, public RackCoins {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> coinsTxt;
    engine::Ref<engine::Transform> coinParticleTarget;
    const engine::Template* coinParticle = nullptr;
    engine::Ease particleEase = engine::Ease::OutQuad;
    float particleMoveTime = 0.5f;

    void CoinParticle(engine::Vector3 realWorldPos) override;
    void UpdateText(int amount);
    void CurrencyUpdated(Brio::Economy::Currency updatedCurrency, int amount);
    void ReceiveCoin();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();

    // Set by Start and never cleared; it tells a re-enable from the enable that comes before
    // Start.
    bool started = false;
    // Kept so that OnDisable and Listen can end exactly this subscription.
    engine::Subscription updated;
};
