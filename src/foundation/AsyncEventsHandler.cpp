#include "src/foundation/AsyncEventsHandler.h"

#include <algorithm>

void AsyncEventsHandler::AddNewEvent(engine::Async<> newEvent) {
    CurrentEvents.push_back(newEvent);
    Track(engine::Ref<AsyncEventsHandler>(this), std::move(newEvent));
}

engine::Async<> AsyncEventsHandler::Track(engine::Ref<AsyncEventsHandler> self, engine::Async<> newEvent) {
    co_await newEvent;  // a failure leaves here and is logged; the task stays listed
    // The handler may have been destroyed while the task ran.
    if (AsyncEventsHandler* h = self.Get())
        std::erase_if(h->CurrentEvents, [&](const engine::Async<>& e) { return e.State() == newEvent.State(); });
}
