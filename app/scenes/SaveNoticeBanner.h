#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Shows the save-failure notice once, as a small line of text near the top of the screen, for a
// few seconds of real time (it also shows while the game is paused). Lives on a root canvas of
// its own above every other, kept across scene loads.
class SaveNoticeBanner : public engine::Component {
public:
    static constexpr float ShowSeconds = 6;
    static constexpr int SortingOrder = 60;

    // Builds the banner's canvas in the current scene; call once, from the first scene.
    static SaveNoticeBanner* Create();

    void Update() override;

    engine::Ref<engine::GameObject> label;

private:
    bool shown = false;
    float hideAt = 0;
};
