#pragma once
#include "engine/device/Application.h"

namespace engine {

// Opens links with xdg-open, started directly (no shell) with the URL as its only argument.
class DesktopApplication : public Application {
protected:
    bool Open(const std::string& url) override;
};

}  // namespace engine
