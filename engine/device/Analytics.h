#pragma once
#include <memory>
#include <string>

namespace engine {

// The publisher's analytics service: level start and finish, and custom events by id.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LevelStarted(const std::string& levelName) = 0;
    virtual void LevelFinished(bool levelComplete, float score, const std::string& levelName) = 0;
    virtual void CustomEvent(const std::string& eventName) = 0;

    static Analytics& Current();
    static void Install(std::unique_ptr<Analytics> impl);
};

}  // namespace engine
