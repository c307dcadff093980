#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "src/foundation/SceneSingleton.h"

namespace Brio::Cheats {

// Opens the cheat menu: a development build shows a visible button, any other build four
// invisible corner buttons that open it after the authored tap sequence, with no pause between
// taps longer than `delayBeforeReset`.
class CheatManager : public SceneSingleton<CheatManager> {
public:
    enum class ButtonID { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3 };

    float delayBeforeReset = 1;
    bool showButtonOnEditor = true;  // read by nothing
    engine::Ref<engine::Button> visibleButton;
    engine::Ref<engine::Button> bottomLeftButton;
    engine::Ref<engine::Button> topLeftButton;
    engine::Ref<engine::Button> topRightButton;
    engine::Ref<engine::Button> bottomRightButton;
    std::vector<ButtonID> correctOrder;

    std::vector<ButtonID> currentOrder;
    float currentTime = 0;
    bool waitingForInput = false;

    void UpdateInvisibleButtonsState(bool newState);
    void BottomLeftClicked() { AddCorner(ButtonID::BottomLeft); }
    void TopLeftClicked() { AddCorner(ButtonID::TopLeft); }
    void TopRightClicked() { AddCorner(ButtonID::TopRight); }
    void BottomRightClicked() { AddCorner(ButtonID::BottomRight); }
    void AddNewInputAndCheck(ButtonID newID);
    void Reset();
    void ShowCheatsWindow();

protected:
    void Start() override;
    void Update() override;

private:
    // Each way in works only in the kind of build it is shown in, so a hidden button that is
    // clicked anyway opens nothing.
    void VisibleClicked();
    void AddCorner(ButtonID id);
    bool developmentBuild = false;
};

}  // namespace Brio::Cheats
