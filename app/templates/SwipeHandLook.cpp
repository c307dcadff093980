#include "app/templates/SwipeHandLook.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/player/LivesManager.h"

void SwipeHandLook::Start() {
    if (engine::Image* i = image.Get()) alpha = i->color.a;
}

void SwipeHandLook::LateUpdate() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    engine::Image* i = image.Get();
    const engine::Animator* a = animator.Get();
    if (!rect || !i || !a) return;
    clock = std::fmod(clock + engine::Time::UnscaledDeltaTime(), period);
    const float t = clock / period;
    const bool sideways = a->GetBool("SwipeR");
    const engine::Vector2 direction = sideways ? engine::Vector2{1, 0} : engine::Vector2{0, 1};
    rect->SetAnchoredPosition({home.x + direction.x * sweep * (t - 0.5f), home.y + direction.y * sweep * (t - 0.5f)});
    const LivesManager* lives = LivesManager::Instance.Get();
    const bool over = lives && (lives->won || lives->lost);
    // Fades in at the start of each sweep and out at its end, like a finger lifting.
    const float fade = std::clamp(std::min(t, 1 - t) * 5, 0.0f, 1.0f);
    engine::Color c = i->color;
    c.a = over || engine::Time::TimeScale() == 0 ? 0 : alpha * fade;
    i->color = c;
    if (engine::Text* m = mark.Get()) {
        m->text = sideways ? "\u2192" : "\u2191";
        engine::Color mc = m->color;
        mc.a = c.a > 0 ? 1 : 0;
        m->color = mc;
    }
}
