#pragma once
#include <string>

class AsyncEventsHandler;

class AsyncEventsHandlerInstatiator {
public:
    // A new object in the active scene named `objectName` ("EventsHandler" when empty).
    static AsyncEventsHandler* CreateEventsHandler(const std::string& objectName);
};
