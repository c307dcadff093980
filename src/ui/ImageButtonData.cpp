/*
 * Turns a child button's click into an optional animator trigger, followed by OnClick if it has
 * subscribers.
 */
#include "src/ui/ImageButtonData.h"

void ImageButtonData::Init(const engine::Object* owner) {
    if (!button) return;
    button->onClick.AddListener(owner, [this] { OnButtonClicked(); });
}

void ImageButtonData::OnButtonClicked() {
    if (hasAnimations && anim) anim->SetTrigger(clickedString);
    if (OnClick.Count() > 0) OnClick.Raise();
}
