/*
 * Switches the frog's star look on and off and runs its timeline through coroutines.
 * StartStarPower turns the look on, starts StartFlash beside it and, when only the warning time is
 * left, hands over to Blink, which ends by starting EndFlash. isStarPowerOn records which of
 * StarPowerOn and StarPowerOff ran last, so Blink can alternate them.
 */
#include "src/player/StarPower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

constexpr const char* Power = "_power";
constexpr const char* BaseColor = engine::Material::MainColor;

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* object = go.Get()) object->SetActive(on);
}

}  // namespace

// StartFlash invokes the method by this string, so the two spellings must match.
void StarPower::Awake() { BindMethod("DelayedStarWarning", &StarPower::DelayedStarWarning); }

void StarPower::SetMaterials(engine::Material* first, engine::Material* second) {
    engine::SkinnedMeshRenderer* renderer = frogMeshRenderer.Get();
    if (!renderer) return;
    std::vector<engine::Material*> slots = renderer->sharedMaterials();
    // Widening to two slots keeps both writes in range; a renderer with three materials keeps its
    // third.
    if (slots.size() < 2) slots.resize(2, nullptr);
    slots[0] = first;
    slots[1] = second;
    renderer->SetSharedMaterials(std::move(slots));
}

void StarPower::StarPowerOn() {
    SetActive(obstacleCollider1, true);
    SetActive(obstacleCollider2, true);
    SetMaterials(glow1, glow2);
    if (engine::Outline* outline = effect.Get()) outline->SetEnabled(true);
    SetActive(starMode, true);
    isStarPowerOn = true;
}

void StarPower::StarPowerOff() {
    SetMaterials(normal1, normal2);
    if (engine::Outline* outline = effect.Get()) outline->SetEnabled(false);
    SetActive(starMode, false);
    isStarPowerOn = false;
    SetActive(obstacleCollider1, false);
    SetActive(obstacleCollider2, false);
}

engine::Routine StarPower::StartStarPower() {
    engine::Ref<StarPower> self(this);
    StarPowerOn();
    StartCoroutine(StartFlash());
    co_await engine::Seconds(starTime - warningTime);
    // The object may be destroyed during the wait, 8 s with the default 10 and 2, so it is tested
    // before any member is used again.
    if (!self) co_return;
    StartCoroutine(Blink());
}

engine::Routine StarPower::StartFlash() {
    SetActive(starWarning, true);
    Invoke("DelayedStarWarning", 2);
    SetActive(flashMode, true);
    float elapsed = 0;
    while (elapsed < hdrPowerDuration) {
        if (glow1)
            glow1->SetFloat(Power, engine::Mathf::Lerp(hdrPowerStart, hdrPowerEnd, elapsed / hdrPowerDuration));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // Inside the loop elapsed stays below the duration, so the end value is only reached here. A
    // duration of zero skips the loop and its division.
    if (glow1) glow1->SetFloat(Power, hdrPowerEnd);
}

engine::Routine StarPower::Blink() {
    const float interval = blinkTime;
    float spent = 0;
    // Without a positive interval the blinking would never use up the warning time.
    while (interval > 0 && spent < warningTime) {
        co_await engine::Seconds(interval);
        if (isStarPowerOn)
            StarPowerOff();
        else
            StarPowerOn();
        spent += interval;
    }
    // With 0.25 s steps over 2 s there are eight toggles: the first turns the look off and the
    // eighth turns it on again, so it must be switched off here.
    StarPowerOff();
    StartCoroutine(EndFlash());
}

engine::Routine StarPower::EndFlash() {
    // Each material fades back to its own colour: the body's colour would leave the belly the
    // body's colour for the rest of the level.
    const engine::Color start1 = normal1 ? normal1->GetColor(BaseColor) : engine::Color::White();
    const engine::Color start2 = normal2 ? normal2->GetColor(BaseColor) : engine::Color::White();
    float elapsed = 0;
    while (elapsed < endFLashDuration) {
        const float t = elapsed / endFLashDuration;
        if (normal1) normal1->SetColor(BaseColor, engine::Color::Lerp(engine::Color::White(), start1, t));
        if (normal2) normal2->SetColor(BaseColor, engine::Color::Lerp(engine::Color::White(), start2, t));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // The fade stops short of t = 1, so the exact colours are written back.
    if (normal1) normal1->SetColor(BaseColor, start1);
    if (normal2) normal2->SetColor(BaseColor, start2);
    SetActive(flashMode, false);
}

void StarPower::DelayedStarWarning() { SetActive(starWarning, false); }
