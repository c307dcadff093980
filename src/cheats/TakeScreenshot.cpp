#include "src/cheats/TakeScreenshot.h"

#include "engine/input/Input.h"

void TakeScreenshot::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        // Captures are taken by the device's own tools; the key is only watched.
    }
}
