/*
 * Builds a hidden strip of text on a canvas that survives scene loads, then reveals it when
 * SaveFailureNotice reports that a notice was given. Update polls for that and moves through three
 * stages: waiting, showing, and hidden for good. Nothing sets shown back to false, so one banner
 * appears at most once.
 */
#include "app/scenes/SaveNoticeBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/store/SaveFailureNotice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

SaveNoticeBanner* SaveNoticeBanner::Create() {
    engine::GameObject* canvas = engine::GameObject::Create("SaveNoticeCanvas");
    canvas->AddComponent<engine::RectTransform>()->sizeDelta = engine::Canvas::ScreenSize();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = SortingOrder;
    engine::DontDestroyOnLoad(canvas);

    engine::GameObject* strip = engine::GameObject::Create("SaveNotice");
    strip->transform().SetParent(&canvas->transform(), false);
    auto* rect = strip->AddComponent<engine::RectTransform>();
    // Below the HUD's top row (lives, level, coins, pause), so it hides none of it.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->sizeDelta = {660, 64};
    // An anchor y of 1 is the top edge, so the negative offset moves the strip 400 units down from
    // it.
    rect->SetAnchoredPosition({0, -400});
    auto* back = strip->AddComponent<engine::Image>();
    back->color = {0.1f, 0.1f, 0.1f, 0.85f};
    back->raycastTarget = false;  // never takes a tap meant for the game

    engine::GameObject* caption = engine::GameObject::Create("SaveNoticeText");
    caption->transform().SetParent(&strip->transform(), false);
    caption->AddComponent<engine::RectTransform>()->sizeDelta = {640, 64};
    auto* text = caption->AddComponent<engine::Text>();
    text->text = engine::SaveFailureNotice::Message();
    text->fontSize = 30;
    text->color = {1, 0.85f, 0.3f, 1};
    text->raycastTarget = false;
    strip->SetActive(false);

    // The component sits on the canvas and not on the strip, so the object it runs on is never the
    // one it switches off.
    auto* banner = canvas->AddComponent<SaveNoticeBanner>();
    banner->label = engine::Ref<engine::GameObject>(strip);
    return banner;
}

void SaveNoticeBanner::Update() {
    engine::GameObject* strip = label.Get();
    if (!strip) return;
    const float now = engine::Time::RealtimeSinceStartup();
    // A notice first seen at 12.0 s sets hideAt to 18.0, and the first update at or past that
    // hides the strip. The activeSelf test then keeps the second branch from running again.
    if (!shown && engine::SaveFailureNotice::Given()) {
        shown = true;
        hideAt = now + ShowSeconds;
        strip->SetActive(true);
    } else if (shown && strip->activeSelf() && now >= hideAt) {
        strip->SetActive(false);
    }
}
