#pragma once
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/routine/Async.h"

// Keeps running tasks until they complete; a failed one stays listed and its error is logged.
class AsyncEventsHandler : public engine::Component {
public:
    std::vector<engine::Async<>> CurrentEvents;

    // Returns at once.
    void AddNewEvent(engine::Async<> newEvent);

private:
    static engine::Async<> Track(engine::Ref<AsyncEventsHandler> self, engine::Async<> newEvent);
};
