#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
namespace Brio::Haptics {
struct HapticsSettings;
}
namespace Brio::SceneManagement {
struct SceneData;
}

// The lose screen: names the cause, offers a revive for coins, reports the failure once the
// revive is declined, then restarts the level or goes home.
class LoseScreenController : public engine::Component {
public:
    std::int32_t reviveCost = 0;
    engine::Ref<engine::GameObject> loseScreen;
    engine::Ref<engine::GameObject> reviveScreen;
    engine::Ref<engine::GameObject> confirmationScreen;
    engine::Ref<engine::Transform> windowParent;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> reviveButtonActive;
    engine::Ref<engine::Button> reviveButtonInactive;
    engine::Ref<engine::Button> closeReviveButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Text> loseReasonTxt;
    engine::Ref<engine::Text> reviveCost1;
    engine::Ref<engine::Text> reviveCost2;
    engine::Ref<engine::Animator> eolFrogAnimator;
    const Brio::Haptics::HapticsSettings* hapticsSettings = nullptr;
    Brio::SceneManagement::SceneData* sceneData = nullptr;
    Brio::SceneManagement::SceneData* sceneDataHome = nullptr;

    // Cause 0: out of lives; any other: the rack is full.
    void StartLoseUI(int loseCause);
    void Revive();
    void CloseRevive();
    // The level was given up: the level-failed panel at once, the failure reported once.
    void ShowLevelFailed();
    void Reload();
    void BackHome();
    void Continue();

protected:
    void Start() override;

private:
    void Feedback();
    void ShowReviveButton(bool canPay);
    void Leave(Brio::SceneManagement::SceneData* scene);

    bool leaving = false;
    bool failureShown = false;  // the level-failed panel is up and the failure reported  // a scene load was asked for; later clicks are ignored
};
