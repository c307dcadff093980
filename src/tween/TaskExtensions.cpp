/*
 * Swaps the task held in the caller's variable, ending the old one before its handle is
 * overwritten.
 */
#include "src/tween/TaskExtensions.h"

namespace Brio::Tween {

void TaskExtensions::ResetAndStart(Task& task, Task newTask) {
    task.Stop();
    task = std::move(newTask);
}

void TaskExtensions::ResetAndStart(std::optional<Task>& task, Task newTask) {
    if (task) task->Stop();
    task = std::move(newTask);
}

}  // namespace Brio::Tween
