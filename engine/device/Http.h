#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/Async.h"

namespace engine {

struct HttpRequest {
    std::string url;
    double timeoutSeconds = 10;
    std::size_t maxBytes = 4 * 1024 * 1024;
    int maxRedirects = 5;
    // Raised when the program quits with the request in flight; the client then stops at once.
    std::shared_ptr<const std::atomic<bool>> cancelled = nullptr;

    bool IsCancelled() const { return cancelled && cancelled->load(); }
};

struct HttpResponse {
    int status = 0;     // the server's status code; 0 when no response arrived
    std::string body;
    std::string error;  // why no usable response arrived; empty when one did, whatever its status

    bool ok() const { return error.empty(); }
    bool isSuccess() const { return ok() && status >= 200 && status < 300; }
};

// GET of a text document over http or https. Only those two schemes are accepted, on the first
// request and on redirects; redirects, time and body size are limited by the request.
class Http {
public:
    virtual ~Http() = default;

    // Blocks until the response or the error; use GetAsync from game code.
    HttpResponse Get(const HttpRequest& request);
    // Runs the request on a worker thread; the result arrives on the main loop. Requests still in
    // flight when the engine shuts down are cancelled; the shutdown waits at most a second.
    static Async<HttpResponse> GetAsync(HttpRequest request);

    static bool IsAllowedUrl(std::string_view url, std::string* why = nullptr);

    static Http& Current();
    static std::shared_ptr<Http> Shared();
    static void Install(std::unique_ptr<Http> impl);

protected:
    // Called with a checked URL and sane limits; may run on a worker thread. Should return soon
    // after request.IsCancelled() turns true.
    virtual HttpResponse Send(const HttpRequest& request) = 0;
};

}  // namespace engine
