#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/Http.h"

namespace engine {

// Answers requests with scripted responses and records them; never touches the network.
// A URL with no scripted response gets a connection error.
class RecordingHttp : public Http {
public:
    void SetResponse(const std::string& url, HttpResponse response);
    std::vector<HttpRequest> Requests() const;

    static RecordingHttp& Current();

protected:
    HttpResponse Send(const HttpRequest& request) override;

private:
    mutable std::mutex mutex;
    std::map<std::string, HttpResponse> responses;
    std::vector<HttpRequest> requests;
};

}  // namespace engine
