/*
 * Runs a once-a-second countdown driven by named engine invokes. Start puts off DelayedStart by
 * 1.5 seconds; that takes the length from ObjectivesManager and hands over to StartTimer, which
 * repeats UpdateTimer until TimeUp or StopTimer cancels it. The bar and the text are drawn from
 * currentTime on a tick, so time added in between shows at the next one.
 */
#include "src/rack/Timer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/rack/ObjectivesConfig.h"
#include "src/rack/ObjectivesManager.h"
#include "src/player/LivesManager.h"

namespace {

constexpr float WarningSeconds = 30;

// Minutes and seconds are shown as whole numbers; anything beyond a day's worth of minutes
// would be a content fault, so the cast stays in range.
int WholePart(double v) { return static_cast<int>(std::clamp(std::floor(v), 0.0, 1e6)); }

}  // namespace

void Timer::Awake() {
    SceneSingleton<Timer>::Awake();
    // Invoke, InvokeRepeating and CancelInvoke refer to methods by string, so these names must
    // match the ones passed there.
    BindMethod("DelayedStart", &Timer::DelayedStart);
    BindMethod("UpdateTimer", &Timer::UpdateTimer);
}

void Timer::Start() { Invoke("DelayedStart", 1.5f); }

void Timer::DelayedStart() {
    ObjectivesManager* objectives = ObjectivesManager::Instance.Get();
    if (!objectives || !objectives->objectivesConfig) {
        engine::Log::Error("Timer on '" + gameObject().name() + "' finds no level objectives; the countdown does not run");
        return;
    }
    currentTime = maxTime = objectives->objectivesConfig->timerMaxDuration;
    UpdateFillAmount(currentTime);
    StartTimer();
}

void Timer::StartTimer() {
    UpdateFillAmount(currentTime);
    UpdateTimeText();
    // The first tick comes a second after the start, so the full time stays on show that long.
    InvokeRepeating("UpdateTimer", 1, 1);
}

void Timer::UpdateTimer() {
    currentTime -= 1;
    UpdateFillAmount(currentTime);
    UpdateTimeText();
    // The flag limits the calls to the tick that crosses the threshold. AddTime at 25 gives 35,
    // the next tick makes it 34 and the warning goes off; reaching 30 again turns it back on.
    if (currentTime <= WarningSeconds) {
        if (!isWarning) {
            if (engine::GameObject* w = warning.Get()) w->SetActive(true);
            if (engine::Animator* a = animator.Get()) a->SetBool("Warning", true);
            isWarning = true;
        }
    } else if (isWarning) {
        if (engine::GameObject* w = warning.Get()) w->SetActive(false);
        if (engine::Animator* a = animator.Get()) a->SetBool("Warning", false);
        isWarning = false;
    }
    if (currentTime <= 0) TimeUp();
}

void Timer::UpdateFillAmount(float currentValue) {
    // A level without a countdown length shows an empty bar rather than 0 / 0.
    const float fill = maxTime > 0 ? currentValue / maxTime : 0;
    if (engine::Image* image = fillImage.Get()) image->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void Timer::UpdateTimeText() {
    if (engine::Text* text = timeText.Get()) text->text = FormatTime(currentTime);
}

// 90 gives 01:30 and 75.9 gives 01:15, since both parts are rounded down. A negative time is
// clamped to 00:00.
std::string Timer::FormatTime(float time) {
    const double t = time;
    return engine::Format("{0:00}:{1:00}", WholePart(t / 60), WholePart(std::fmod(t, 60.0)));
}

void Timer::TimeUp() {
    if (LivesManager* lives = LivesManager::Instance.Get()) {
        StartCoroutine(lives->GameOver(2));
        if (engine::Text* debug = lives->debugLifeLose.Get()) debug->text = "3";
    }
    // Without this the repeating tick would start the game over again every second.
    CancelInvoke("UpdateTimer");
}

void Timer::StopTimer() { CancelInvoke("UpdateTimer"); }

void Timer::AddTime() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Receive");
    // This may lift currentTime above maxTime; the clamp in UpdateFillAmount then keeps the bar
    // full.
    currentTime += 10;
}
