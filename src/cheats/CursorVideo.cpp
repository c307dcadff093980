/*
 * Moves this object to the mouse position in each update and swaps the image's sprite when the
 * left button goes down or up. Start sets the first sprite, the size and the visibility. With no
 * image, the object still follows the mouse but the button has no effect.
 */
#include "src/cheats/CursorVideo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/DebugsController.h"

void CursorVideo::Start() {
    if (!cursorImage) {
        Brio::DebugsController::MissingReference("cursorImage");
        return;
    }
    if (!cursor) Brio::DebugsController::MissingReference("cursor");
    SetSprite(cursor ? cursor->defaultSprite : nullptr);
    if (customSize)
        if (auto* rect = cursorImage->gameObject().GetComponent<engine::RectTransform>()) rect->sizeDelta = size;
    cursorImage->preserveAspect = true;
    ShowImage(!hideWhenUnpresed);
}

void CursorVideo::Update() {
    transform().SetPosition(engine::Input::mousePosition());
    if (!cursorImage) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        ShowImage(true);
        SetSprite(cursor ? cursor->pressedSprite : nullptr);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        SetSprite(cursor ? cursor->defaultSprite : nullptr);
        if (hideWhenUnpresed) ShowImage(false);
    }
}

// Needs cursorImage to be set: both callers test it first, and it is used here without a check.
void CursorVideo::ShowImage(bool shown) {
    if (&cursorImage->gameObject() == &gameObject())
        cursorImage->SetEnabled(shown);
    else
        cursorImage->gameObject().SetActive(shown);
}

void CursorVideo::SetSprite(engine::Sprite* sprite) {
    // With no cursor the image keeps the sprite it already has, rather than losing it to a null
    // one.
    if (cursor) cursorImage->sprite = sprite;
}
