/*
 * Runs the entries one at a time: DelayedLoop waits for the current delay, then
 * CallAndIncreaseIndex calls the method, advances the index and starts the next wait. Delays 1 and
 * 2 therefore fire at about 1 and 3 seconds.
 */
#include "src/foundation/MethodSequence.h"

#include <stdexcept>
#include <string>

#include "src/foundation/StaticCoroutine.h"

MethodSequence::~MethodSequence() { *alive = false; }

MethodSequence& MethodSequence::AddMethodAndDelay(float delayBeforeCallingMethod, std::function<void()> methodToCall) {
    delays.push_back(delayBeforeCallingMethod);
    methods.push_back(std::move(methodToCall));
    return *this;
}

void MethodSequence::DelayedLoop() {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(delays.size()) ||
        currentIndex >= static_cast<int>(methods.size()))
        throw std::out_of_range("MethodSequence has no entry left to run (index " + std::to_string(currentIndex) +
                                " of " + std::to_string(methods.size()) + ")");
    // A weak pointer lets the waiting routine notice that the sequence is gone before it touches
    // this.
    std::weak_ptr<bool> life = alive;
    StaticCoroutine::Start(StaticCoroutine::DelayCoroutine(delays[currentIndex], [this, life] {
        if (auto a = life.lock(); a && *a) CallAndIncreaseIndex();
    }));
}

void MethodSequence::CallAndIncreaseIndex() {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(methods.size()))
        throw std::out_of_range("MethodSequence has no entry left to call (index " + std::to_string(currentIndex) +
                                ")");
    auto life = alive;  // the call may destroy this sequence
    // Calls a copy, so the function survives even if it changes the list or destroys the sequence;
    // an empty function is skipped but its delay still counts.
    if (auto fn = methods[currentIndex]) fn();
    // The shared flag outlives the sequence, so it can be read here when no member may be touched
    // any more.
    if (!*life) return;
    currentIndex += 1;
    if (currentIndex < static_cast<int>(methods.size())) DelayedLoop();
}
