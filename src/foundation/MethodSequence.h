#pragma once
#include <functional>
#include <memory>
#include <vector>

// A chain of delayed calls on the shared routine host: entry k runs delays[k] seconds after
// entry k-1. It runs once; it must outlive its pending calls, or they are dropped.
class MethodSequence {
public:
    MethodSequence() = default;
    ~MethodSequence();
    MethodSequence(const MethodSequence&) = delete;
    MethodSequence& operator=(const MethodSequence&) = delete;

    std::vector<float> delays;
    std::vector<std::function<void()>> methods;
    int currentIndex = 0;

    MethodSequence& AddMethodAndDelay(float delayBeforeCallingMethod, std::function<void()> methodToCall);
    // Throws std::out_of_range when no entry is left to run (empty or finished).
    void DelayedLoop();
    void CallAndIncreaseIndex();

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
