#pragma once
#include <string>

#include "src/foundation/SceneSingleton.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// The optional level countdown: whole seconds from the level's timerMaxDuration, a warning in the
// last 30 seconds, and a game over (cause 2) at zero.
class Timer : public SceneSingleton<Timer> {
public:
    // After the scene's default-order components, so the level's objectives are set up first.
    static constexpr int ExecutionOrder = 200;

    engine::Ref<engine::Animator> animator;  // bool "Warning", trigger "Receive"
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::GameObject> warning;
    engine::Ref<engine::GameObject> attractor;  // read by nothing
    float currentTime = 0;
    float maxTime = 0;
    bool isWarning = false;

    void Awake() override;
    void Start() override;
    void DelayedStart();
    void StartTimer();
    void UpdateTimer();
    void UpdateFillAmount(float currentValue);
    void UpdateTimeText();
    static std::string FormatTime(float time);
    void TimeUp();
    void StopTimer();
    void AddTime();
};
