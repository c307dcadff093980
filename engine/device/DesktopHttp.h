#pragma once
#include "engine/device/Http.h"

namespace engine {

// HTTP through libcurl. Loopback addresses never go through a proxy.
class DesktopHttp : public Http {
protected:
    HttpResponse Send(const HttpRequest& request) override;
};

}  // namespace engine
