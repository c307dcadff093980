/*
 * Keeps two stored numbers, the current theme's index and the steps made towards the next theme.
 * Start reads both and dresses the scene; each UpdateBackgroundStatus call adds a step, either at
 * once or after a wait with the gauge filling. When the steps reach levelsToUnlockBackground,
 * UnlockSkin moves the index on and resets the count. The scene keeps its present look, because
 * the theme is applied only in Start.
 */
#include "src/meta/BackgroundManager.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/StoredSettings.h"
#include "src/tween/AnimateUI.h"
#include "src/ui/HapticsProvider.h"

using engine::StoredSettings;

namespace {
// The index comes from stored settings and the list can change in length, so one outside the list
// gives nullptr instead of a read past its end.
Background* ThemeAt(const BackgroundsList* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->backgrounds.size())) return nullptr;
    return list->backgrounds[static_cast<std::size_t>(index)].background;
}
// The step count comes from stored settings and may be damaged; it stops at the top of the range.
void StepUp(int& steps) {
    if (steps < std::numeric_limits<int>::max()) ++steps;
}
}  // namespace

Background* BackgroundManager::NextBackground() const {
    if (!bgList || bgList->backgrounds.empty()) return nullptr;
    const int count = static_cast<int>(bgList->backgrounds.size());
    // With 4 themes, index 2 gives theme 3 and index 3 wraps to theme 0; a negative index also
    // gives theme 0.
    return ThemeAt(bgList, bgIndex + 1 < count && bgIndex >= 0 ? bgIndex + 1 : 0);
}

void BackgroundManager::Start() {
    bgIndex = StoredSettings::GetInt(CURRENT_BACKGROUND, 0);
    unlockStatus = StoredSettings::GetInt(UNLOCK_STATUS, 0);
    if (hasUnlockUI) SetupUI();
    SetupBackground();
}

float BackgroundManager::Fraction() const {
    // Single precision, as the gauge's figures are (7 of 10 reads 70%).
    return static_cast<float>(unlockStatus) / static_cast<float>(levelsToUnlockBackground);
}

void BackgroundManager::WritePercentage() {
    engine::Image* fill = imageFill.Get();
    engine::Text* box = percentageBox.Get();
    if (!fill || !box) return;
    // The fill is held within 0 to 1, so the whole percent lies within 0 to 100.
    box->text = std::to_string(static_cast<int>(fill->fillAmount() * 100.0f)) + "% completed";
}

void BackgroundManager::SetupUI() {
    Background* next = NextBackground();
    if (!next) return;
    for (auto* ref : {&imagePop, &image, &imageFill})
        if (engine::Image* img = ref->Get()) img->sprite = next->icon;
    // The fill must be set before the text, which is worked out from the gauge and not from the
    // step count: 1 of 4 steps fills 0.25 and reads 25% completed.
    if (engine::Image* fill = imageFill.Get()) fill->SetFillAmount(Fraction());
    WritePercentage();
    // The plain image is left out here; it shares the icon but keeps its own tint.
    for (auto* ref : {&imagePop, &imageFill})
        if (engine::Image* img = ref->Get()) img->color = next->color;
    if (hasPrice)
        if (engine::Text* price = priceText.Get()) price->text = std::to_string(next->price);
}

void BackgroundManager::SetupBackground() {
    Background* current = ThemeAt(bgList, bgIndex);
    if (!current) {
        engine::Log::Error("No background theme " + std::to_string(bgIndex) + " in the theme list");
        return;
    }
    if (engine::MeshRenderer* renderer = background.Get()) renderer->SetSharedMaterial(current->material);
    if (engine::Image* ui = backgroundUI.Get()) ui->sprite = current->texture;
}

void BackgroundManager::UpdateBackgroundStatus(float waitingTime) {
    if (hasUnlockUI)
        StartCoroutine(FillImageRoutine(waitingTime));
    else
        UpdateUnlockStatus();
}

void BackgroundManager::UpdateUnlockStatus() {
    StepUp(unlockStatus);
    StoredSettings::SetInt(UNLOCK_STATUS, unlockStatus);
    if (unlockStatus >= levelsToUnlockBackground) UnlockSkin();
}

engine::Routine BackgroundManager::FillImageRoutine(float waitingTime) {
    co_await engine::Seconds(waitingTime);
    StepUp(unlockStatus);
    // Stored before the gauge moves, so a scene left during the animation keeps the step. If it
    // was the unlocking one, the count stays at the limit and the next step unlocks, as the test
    // is >= and not ==.
    StoredSettings::SetInt(UNLOCK_STATUS, unlockStatus);
    if (engine::Image* fill = imageFill.Get()) {
        Brio::Tween::Task task =
            Brio::Tween::UI::AnimateUI::Fill(*fill, Fraction(), 1, Brio::Tween::Easing::Type::QuadraticOut);
        // The unlock hangs on the end of the fill. Fraction was taken before UnlockSkin sets the
        // count to zero, so the gauge still runs up to full.
        if (unlockStatus >= levelsToUnlockBackground) task.OnComplete().Subscribe(this, [this] { UnlockSkin(); });
    } else if (unlockStatus >= levelsToUnlockBackground) {
        UnlockSkin();  // no gauge to wait for
    }
    StartCoroutine(IncreasePercentageComplete(2));
}

// The label has no tween of its own; it is copied from the moving gauge at each fixed step until
// the duration has passed.
engine::Routine BackgroundManager::IncreasePercentageComplete(float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        WritePercentage();
        co_await engine::NextFixedStep();
        elapsed += engine::Time::FixedDeltaTime();
    }
}

// With 4 themes, index 2 becomes 3 and index 3 becomes 0.
void BackgroundManager::UnlockSkin() {
    Brio::Haptics::HapticsProvider::Success();
    const int count = bgList ? static_cast<int>(bgList->backgrounds.size()) : 0;
    // Compared before the step, so a damaged stored index at the top of the range cannot overflow.
    bgIndex = bgIndex < count - 1 ? bgIndex + 1 : 0;
    unlockStatus = 0;
    // Index and count are stored as a pair: a new index beside the old full count would unlock a
    // further theme at the very next step.
    StoredSettings::SetInt(CURRENT_BACKGROUND, bgIndex);
    StoredSettings::SetInt(UNLOCK_STATUS, unlockStatus);
    if (engine::Animator* anim = themeUnlockAnim.Get()) anim->SetBool("Unlocked", true);
}

// Puts the count one short of the limit and lets an ordinary step do the rest: with a limit of 5
// it is set to 4, and the step makes it 5 and unlocks. Storage and gauge thus follow the same path
// as earned progress.
void BackgroundManager::BuyNextBackground() {
    unlockStatus = levelsToUnlockBackground - 1;
    UpdateBackgroundStatus(0);
}
