#include "app/templates/PowerupTemplates.h"

#include "app/templates/UiParts.h"

#include <string>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/store/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/powerups/PowerUp.h"
#include "src/powerups/PowerUpContent.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// A look of the button: a plate in its colour with the power-up's name on it (its icon, when the
// sprite asset exists, is the image's sprite).
engine::Button* MakeLook(GameObject* root, const std::string& name, const std::string& icon, engine::Color tint,
                         const std::string& caption) {
    GameObject* go = UiParts::Rect(root, name, {0, 0}, {150, 150});
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = engine::Assets::Find<engine::Sprite>(icon);
    image->preserveAspect = true;
    image->color = tint;
    auto* text = UiParts::Rect(go, "Caption", {0, 12}, {150, 80})->AddComponent<engine::Text>();
    text->text = caption;
    text->fontSize = 30;
    return go->AddComponent<engine::Button>();
}

// A badge (a small plate) holding one text; the badge is the text's parent and shows as a whole.
engine::Text* MakeBadge(GameObject* parent, const std::string& name, Vector2 position) {
    GameObject* badge = UiParts::Rect(parent, name, position, {90, 44});
    badge->AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.1f, 0.1f, 0.85f);
    auto* text = UiParts::Rect(badge, name + "Text", {0, 0}, {90, 44})->AddComponent<engine::Text>();
    text->fontSize = 28;
    return text;
}

GameObject* MakePowerUp(const std::string& name, const std::string& content, const std::string& icon,
                        const std::string& caption, engine::Color color) {
    GameObject* root = UiParts::Rect(nullptr, name, {0, 0}, {150, 150});
    auto* powerUp = root->AddComponent<PowerUp>();
    engine::Button* active = MakeLook(root, "Active", icon, color, caption);
    engine::Button* inactive = MakeLook(root, "Inactive", icon, engine::Color(0.45f, 0.45f, 0.48f, 1), caption);
    engine::Button* locked = MakeLook(root, "Locked", "LockIcon", engine::Color(0.22f, 0.22f, 0.25f, 1), "Locked");
    inactive->gameObject().SetActive(false);
    locked->gameObject().SetActive(false);
    powerUp->activeButton = active;
    powerUp->inactiveButton = inactive;
    powerUp->lockedButton = locked;
    powerUp->priceText = MakeBadge(&active->gameObject(), "PriceBadge", {0, -70});
    powerUp->inactivePriceText = MakeBadge(&inactive->gameObject(), "InactivePriceBadge", {0, -70});
    // The stock badge sits on the group, so it shows over the active look.
    powerUp->stockText = MakeBadge(root, "StockBadge", {55, 55});
    powerUp->stockText->transform().parent()->gameObject().SetActive(false);
    PowerUpContent::ApplyButton(*powerUp, content);
    return root;
}

}  // namespace

void RegisterPowerupTemplates() {
    using engine::Templates;
    Templates::Register("PowerUp_Magnet", [] {
        return MakePowerUp("PowerUp_Magnet", "Magnet", "MagnetIcon", "Magnet", {0.25f, 0.45f, 0.9f, 1});
    });
    Templates::Register("PowerUp_ExtraSlot", [] {
        return MakePowerUp("PowerUp_ExtraSlot", "ExtraSlot", "ExtraSlotIcon", "+1 Slot", {0.9f, 0.55f, 0.15f, 1});
    });
}
