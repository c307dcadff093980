#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "src/cheats/CustomCursor.h"

// A drawn cursor for screen captures: follows the mouse and shows its pressed look while the
// left button is held; with `hideWhenUnpresed` it is seen only then.
class CursorVideo : public engine::Component {
public:
    engine::Ref<engine::Image> cursorImage;
    bool hideWhenUnpresed = false;
    const CustomCursor* cursor = nullptr;
    bool customSize = false;
    engine::Vector2 size{32, 32};

protected:
    void Start() override;
    void Update() override;

private:
    // The image's own object is hidden; an image on this object only stops drawing, so the
    // cursor keeps following the mouse and can come back.
    void ShowImage(bool shown);
    void SetSprite(engine::Sprite* sprite);
};
