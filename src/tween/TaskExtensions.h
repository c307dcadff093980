#pragma once
#include <optional>

#include "src/tween/Task.h"

namespace Brio::Tween {

class TaskExtensions {
public:
    // Stops the held task (it still reports its end) and holds `newTask` instead; does not start it.
    static void ResetAndStart(Task& task, Task newTask);
    static void ResetAndStart(std::optional<Task>& task, Task newTask);
};

}  // namespace Brio::Tween
