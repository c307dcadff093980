#pragma once
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/foundation/SceneSingleton.h"
#include "src/meta/BackgroundsList.h"

// Dresses the scene in the current theme and fills a gauge towards the next one, one progress
// step per call; a full gauge unlocks the next theme for the following scenes.
class BackgroundManager : public SceneSingleton<BackgroundManager> {
public:
    inline static const char* CURRENT_BACKGROUND = "CURRENT_BACKGROUND";
    inline static const char* UNLOCK_STATUS = "UNLOCK_STATUS";

    BackgroundsList* bgList = nullptr;
    int levelsToUnlockBackground = 1;  // expected positive
    bool hasUnlockUI = false;
    engine::Ref<engine::MeshRenderer> background;
    engine::Ref<engine::Image> backgroundUI;
    engine::Ref<engine::Image> image, imageFill, imagePop;
    engine::Ref<engine::Text> percentageBox;
    engine::Ref<engine::Animator> themeUnlockAnim;  // may be empty
    bool hasPrice = false;
    engine::Ref<engine::Text> priceText;

    // The theme after the current one, wrapping to the first; nullptr for an empty cycle.
    Background* NextBackground() const;

    // One progress step, after waitingTime seconds of game time when the gauge is shown.
    void UpdateBackgroundStatus(float waitingTime);
    // Unlocks the next theme now; the price is only shown, nothing is paid here.
    void BuyNextBackground();

    int BgIndex() const { return bgIndex; }
    int UnlockStatus() const { return unlockStatus; }

protected:
    void Start() override;

private:
    void SetupUI();
    void SetupBackground();
    void UpdateUnlockStatus();
    engine::Routine FillImageRoutine(float waitingTime);
    engine::Routine IncreasePercentageComplete(float duration);
    void UnlockSkin();
    void WritePercentage();
    float Fraction() const;

    int bgIndex = 0;
    int unlockStatus = 0;
};
