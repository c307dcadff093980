/*
 * Runs a hand through a looping sweep and fades it at both ends. Each late update advances the
 * clock, then places the hand inside the screen box projected from the band's shapes; if that
 * fails, the hand, shadow and arrow turn transparent. Placing reads the clock without advancing
 * it, so a repeated call gives the same moment of the sweep.
 */
#include "app/templates/SwipeHandLook.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/player/LivesManager.h"

void SwipeHandLook::LateUpdate() {
    // Unscaled time keeps the sweep running at time scale 0, though the hand is transparent then.
    // The remainder keeps the clock below one period, so t stays under 1.
    clock = std::fmod(clock + engine::Time::UnscaledDeltaTime(), period);
    const bool placed = Place();
    const float t = clock / period;
    const LivesManager* lives = LivesManager::Instance.Get();
    const bool over = lives && (lives->won || lives->lost);
    // Fades in at the start of each sweep and out at its end, like a finger lifting.
    const float fade = std::clamp(std::min(t, 1 - t) * 5, 0.0f, 1.0f);
    const float alpha = !placed || over || engine::Time::TimeScale() == 0 ? 0 : fade;
    auto show = [alpha](engine::Text* text, engine::Color color) {
        if (!text) return;
        // The colour is a copy, so the configured alpha is scaled afresh each frame: a shadow of
        // 0.7 at half fade shows at 0.35.
        color.a *= alpha;
        text->color = color;
    };
    show(hand.Get(), handColor);
    show(mark.Get(), handColor);
    show(shadow.Get(), shadowColor);
    if (engine::Text* m = mark.Get()) {
        const engine::Animator* a = animator.Get();
        m->text = a && a->GetBool("SwipeR") ? "\u2192" : "\u2191";
    }
}

bool SwipeHandLook::Place() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    engine::Vector2 low, high;
    if (!rect || !BandOnScreen(low, high)) return false;
    const engine::Vector2 size = rect->sizeDelta;
    // The tighter of the two directions decides: the hand must fit the band in both, or it is not
    // placed.
    const float room = std::min(high.x - low.x - size.x, high.y - low.y - size.y);
    if (!(room >= 0)) return false;
    const float t = clock / period;
    const engine::Animator* a = animator.Get();
    const bool sideways = a && a->GetBool("SwipeR");
    const engine::Vector2 centre{(low.x + high.x) / 2, (low.y + high.y) / 2};
    engine::Vector2 at = centre;
    if (sideways) {
        // In a band 1000 pixels wide a hand of 100 has 900 to move in, so a limit of 320 holds and
        // x runs from 160 left of the centre to 160 right of it.
        const float sweep = std::min(sideSweep, high.x - low.x - size.x);
        at.x += sweep * (t - 0.5f);
    } else {
        at.y += (high.y - low.y - size.y) * (t - 0.5f);
    }
    // The canvas covers the screen in pixels, so its bottom-left anchor makes screen points.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->SetAnchoredPosition(at);
    return true;
}

bool SwipeHandLook::BandOnScreen(engine::Vector2& low, engine::Vector2& high) const {
    const engine::Renderer* r = band.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!r || !camera || r->shapes.empty() || !r->gameObject().activeInHierarchy()) return false;
    low = {INFINITY, INFINITY};
    high = {-INFINITY, -INFINITY};
    for (const engine::Shape& shape : r->shapes)
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the corner number picks a side on one axis: corner 5 is +x, -y, +z.
            const engine::Vector3 local{shape.center.x + shape.size.x * ((corner & 1) ? 0.5f : -0.5f),
                                        shape.center.y + shape.size.y * ((corner & 2) ? 0.5f : -0.5f),
                                        shape.center.z + shape.size.z * ((corner & 4) ? 0.5f : -0.5f)};
            const engine::Vector3 at = camera->WorldToScreenPoint(r->transform().TransformPoint(local));
            // A corner at or behind the camera has no usable screen point, so one such corner
            // rejects the whole band.
            if (!(at.z > 0)) return false;
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
    // Limits still at their infinite starting values, as when every projected x is NaN, are
    // refused here.
    return std::isfinite(low.x) && std::isfinite(low.y) && std::isfinite(high.x) && std::isfinite(high.y);
}
