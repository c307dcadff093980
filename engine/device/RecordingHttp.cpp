/*
 * Answers each request from a map of scripted responses keyed by the exact URL, and records the
 * request first, so unscripted ones are listed too. One mutex guards both containers, since Send
 * may run on a worker thread while a test reads.
 */
#include "engine/device/RecordingHttp.h"

#include <stdexcept>

namespace engine {

void RecordingHttp::SetResponse(const std::string& url, HttpResponse response) {
    std::lock_guard lock(mutex);
    responses[url] = std::move(response);
}

// Returns a copy, so the caller holds no reference into a vector that another thread may grow.
std::vector<HttpRequest> RecordingHttp::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

HttpResponse RecordingHttp::Send(const HttpRequest& request) {
    std::lock_guard lock(mutex);
    requests.push_back(request);
    auto it = responses.find(request.url);
    if (it != responses.end()) return it->second;
    return HttpResponse{0, "", "The request failed: no response is scripted for " + request.url};
}

RecordingHttp& RecordingHttp::Current() {
    auto* r = dynamic_cast<RecordingHttp*>(&Http::Current());
    if (!r) throw std::logic_error("The installed HTTP client is not the recording one");
    return *r;
}

}  // namespace engine
