/*
 * Performs one blocking HTTP GET with libcurl and turns every outcome into an HttpResponse. Send
 * configures an easy handle, drives it through a multi handle so that cancellation can be noticed,
 * and collects the body through Write into a Sink on its own stack. A failure is reported through
 * the error text, never by a partial body.
 */
#include "engine/device/DesktopHttp.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

struct Sink {
    std::string body;
    std::size_t cap;
    bool over = false;
};

// Called by libcurl for each chunk received. Returning n accepts the chunk; a different count
// makes libcurl stop with a write error.
std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::size_t n = size * count;
    // Tested before appending, so the body never grows past the cap: with a cap of 10 and 8 bytes
    // held, a chunk of 2 fits and a chunk of 3 aborts.
    if (sink->body.size() + n > sink->cap) {
        sink->over = true;
        return 0;  // aborts the transfer
    }
    sink->body.append(data, n);
    return n;
}

}  // namespace

HttpResponse DesktopHttp::Send(const HttpRequest& request) {
    static std::once_flag init;
    // Global setup must happen once before handles are made, and Send can run on several worker
    // threads at the same time.
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "Could not start an HTTP request";
        return response;
    }
    Sink sink{{}, request.maxBytes};
    char errorText[CURL_ERROR_SIZE] = {0};
    long timeoutMs = static_cast<long>(request.timeoutSeconds * 1000.0);
    // A timeout of 0.0004 seconds truncates to 0 ms, which libcurl takes as no timeout at all, so
    // the minimum is 1.
    if (timeoutMs < 1) timeoutMs = 1;

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // This stops early when the server declares too large a size; Write enforces the same limit
    // when no size is declared.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "frog-hop");

    // Driven step by step, so a cancelled request stops within a poll interval instead of its timeout.
    CURLcode code = CURLE_OK;
    bool cancelled = false;
    CURLM* multi = curl_multi_init();
    if (!multi || curl_multi_add_handle(multi, curl) != CURLM_OK) {
        code = CURLE_FAILED_INIT;
    } else {
        int running = 1;
        while (true) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                code = CURLE_FAILED_INIT;
                break;
            }
            // Tested before cancellation, so a transfer that has already finished keeps its
            // result.
            if (running == 0) break;
            if (request.IsCancelled()) {
                cancelled = true;
                break;
            }
            if (curl_multi_poll(multi, nullptr, 0, 50, nullptr) != CURLM_OK) {
                code = CURLE_FAILED_INIT;
                break;
            }
        }
        int left = 0;
        // The multi interface delivers a transfer's result only as a message. A cancelled transfer
        // leaves none and code stays CURLE_OK, hence the separate flag.
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl) code = msg->data.result;
        curl_multi_remove_handle(multi, curl);
    }
    if (multi) curl_multi_cleanup(multi);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // HTTP error statuses are not failures here: a 404 arrives with its status and body and an
    // empty error.
    response.status = static_cast<int>(status);
    // The order matters: an overflow stopped by Write also sets a failing code, so the size limit
    // is tested before the general message.
    if (cancelled) {
        response.error = "The request was cancelled";
    } else if (sink.over || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "The response is larger than the limit of " + std::to_string(request.maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error = "The request timed out after " + std::to_string(timeoutMs) + " ms";
    } else if (code != CURLE_OK) {
        response.error = std::string("The request failed: ") + (errorText[0] ? errorText : curl_easy_strerror(code));
    }
    if (!response.error.empty()) response.body.clear();
    else response.body = std::move(sink.body);
    return response;
}

}  // namespace engine
