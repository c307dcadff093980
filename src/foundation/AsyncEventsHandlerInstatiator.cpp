/*
 * Creates a game object carrying an AsyncEventsHandler and returns that component, so callers can
 * add tasks to it directly.
 */
#include "src/foundation/AsyncEventsHandlerInstatiator.h"

#include "engine/core/GameObject.h"
#include "src/foundation/AsyncEventsHandler.h"

AsyncEventsHandler* AsyncEventsHandlerInstatiator::CreateEventsHandler(const std::string& objectName) {
    engine::GameObject* go = engine::GameObject::Create(objectName.empty() ? "EventsHandler" : objectName);
    return go->AddComponent<AsyncEventsHandler>();
}
