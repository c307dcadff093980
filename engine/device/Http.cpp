/*
 * Validates HTTP requests and runs them either directly or on a worker thread. Get checks the URL,
 * normalises the limits and calls the virtual Send. GetAsync starts a thread that calls Get and
 * files a job with the HttpJobs service, whose frame step later joins the thread and completes the
 * task. The job list has no lock, so GetAsync must be called on the thread that runs the frame
 * step.
 */
#include "engine/device/Http.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/DesktopHttp.h"
#include "engine/device/DeviceSlot.h"

namespace engine {

using HttpSlot = DeviceSlot<Http, DesktopHttp>;

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Requests running on worker threads; finished ones complete on the main loop's input step.
struct HttpJobs : EngineService {
    struct Job {
        std::thread worker;
        // Set by the worker as its last act, after the response is written, so a reader that sees
        // true may take the response.
        std::shared_ptr<std::atomic<bool>> done;
        std::shared_ptr<std::atomic<bool>> cancel;
        std::shared_ptr<HttpResponse> response;
        Completion<HttpResponse> completion;
    };
    std::vector<Job> jobs;

    void OnFrameInput() override {
        std::vector<Job> finished;
        for (auto it = jobs.begin(); it != jobs.end();) {
            if (it->done->load()) {
                it->worker.join();
                finished.push_back(std::move(*it));
                it = jobs.erase(it);
            } else {
                ++it;
            }
        }
        // Completed only after the scan, so code woken by SetResult can start new requests without
        // invalidating the iterator over jobs.
        for (Job& j : finished) j.completion.SetResult(std::move(*j.response));
    }
    // Quitting cancels what is in flight rather than waiting for its timeout.
    ~HttpJobs() override {
        // Every request is told to stop before any is waited for, so they all wind down within the
        // same one-second deadline.
        for (Job& j : jobs) j.cancel->store(true);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        auto allDone = [&] {
            for (Job& j : jobs)
                if (!j.done->load()) return false;
            return true;
        };
        while (!allDone() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Destroying a thread that is still joinable terminates the process, so each one is either
        // joined or detached.
        for (Job& j : jobs) {
            if (j.done->load()) {
                j.worker.join();
            } else {
                // It holds its own copies of what it uses, so it may finish after us.
                Log::Warning("An HTTP request did not stop when cancelled; it is left to end on its own");
                j.worker.detach();
            }
        }
    }
};

}  // namespace

bool Http::IsAllowedUrl(std::string_view url, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return fail("the URL holds a space or a control character");
    std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) return fail("the URL has no scheme");
    std::string scheme = Lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https") return fail("only http and https URLs are allowed");
    std::string_view rest = url.substr(colon + 3);
    std::size_t hostEnd = rest.find_first_of("/?#");
    if (rest.substr(0, hostEnd).empty()) return fail("the URL has no host");
    return true;
}

HttpResponse Http::Get(const HttpRequest& request) {
    std::string why;
    if (!IsAllowedUrl(request.url, &why)) return HttpResponse{0, "", "Refused request: " + why};
    if (request.IsCancelled()) return HttpResponse{0, "", "The request was cancelled"};
    HttpRequest checked = request;
    // Zero, negative, infinite and NaN timeouts become 10 seconds, while a finite 900 is cut to
    // 600 below.
    if (!std::isfinite(checked.timeoutSeconds) || checked.timeoutSeconds <= 0) checked.timeoutSeconds = 10;
    checked.timeoutSeconds = std::min(checked.timeoutSeconds, 600.0);
    checked.maxRedirects = std::clamp(checked.maxRedirects, 0, 20);
    return Send(checked);
}

Async<HttpResponse> Http::GetAsync(HttpRequest request) {
    auto& jobs = Runtime::Current().Service<HttpJobs>();
    HttpJobs::Job job;
    job.done = std::make_shared<std::atomic<bool>>(false);
    job.response = std::make_shared<HttpResponse>();
    job.cancel = std::make_shared<std::atomic<bool>>(false);
    // This replaces any flag the caller supplied with the job's own, which is the one set at
    // shutdown.
    request.cancelled = job.cancel;
    Async<HttpResponse> task = job.completion.Task();
    // The lambda owns the implementation, the request and its share of the flag and response, so
    // the worker can outlive both the job and a newly installed Http.
    job.worker = std::thread([impl = Shared(), request = std::move(request), done = job.done, out = job.response] {
        *out = impl->Get(request);
        done->store(true);
    });
    jobs.jobs.push_back(std::move(job));
    return task;
}

Http& Http::Current() { return *HttpSlot::Get(); }

std::shared_ptr<Http> Http::Shared() { return HttpSlot::Get(); }

void Http::Install(std::unique_ptr<Http> impl) { HttpSlot::Set(std::move(impl)); }

}  // namespace engine
