/*
 * Checks the device services (analytics, haptics, HTTP, notifications, application, device info),
 * both the recording versions that a test world installs and some of the desktop ones. Code under
 * test reaches a service through its Current() call, and the test then reads what the recording
 * version kept. The HTTP client is run against real sockets on the loopback address, mostly
 * through a small server on its own thread. Tests that need a desktop service inside a world
 * install it after the world is built, replacing the recording one.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Application.h"
#include "engine/device/DesktopAnalytics.h"
#include "engine/device/DesktopDeviceInfo.h"
#include "engine/device/DesktopHttp.h"
#include "engine/device/RecordingAnalytics.h"
#include "engine/device/RecordingApplication.h"
#include "engine/device/RecordingDeviceInfo.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/device/RecordingHttp.h"
#include "engine/device/RecordingNotifications.h"
#include "engine/store/JsonFile.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// A tiny HTTP server on 127.0.0.1 for one test. Each path maps to a handler that writes the raw
// response to the connection; connections are served one at a time.
class LoopbackServer {
public:
    using Handler = std::function<void(int fd, const std::atomic<bool>& stopping)>;

    explicit LoopbackServer(std::map<std::string, Handler> routes) : handlers(std::move(routes)) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so parallel runs don't collide. getsockname
        // below reads back which one it was.
        addr.sin_port = 0;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener, 8) != 0)
            throw std::runtime_error("test server could not listen");
        socklen_t len = sizeof addr;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        // Started last, when the socket is already listening and the port is known. A client may
        // connect as soon as the constructor returns, because the connection waits in the queue
        // until the thread gets to it.
        worker = std::thread([this] { Serve(); });
    }
    // The order matters: the flag makes the thread leave its loop, the join waits for that, and
    // only then is the socket closed, so the thread never polls a closed descriptor. A handler
    // that runs for long must watch the flag, or the join waits for it.
    ~LoopbackServer() {
        stopping = true;
        worker.join();
        ::close(listener);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has
    // hung up, as the capped downloads may do, into a failed call; otherwise SIGPIPE would end the
    // test process.
    static void Reply(int fd, const std::string& raw) {
        std::size_t sent = 0;
        while (sent < raw.size()) {
            ssize_t n = ::send(fd, raw.data() + sent, raw.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }
    // Each line in extraHeaders must bring its own line break, because the blank line that ends
    // the head follows directly. The length is counted from the body, so the two always agree.
    static std::string Response(int status, const std::string& reason, const std::string& body,
                                const std::string& extraHeaders = "") {
        return "HTTP/1.1 " + std::to_string(status) + " " + reason +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders +
               "\r\n" + body;
    }

private:
    void Serve() {
        while (!stopping) {
            pollfd p{listener, POLLIN, 0};
            // Waits 20 ms at most, so that the stop flag is looked at regularly even when nobody
            // connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listener, nullptr, nullptr);
            if (fd < 0) continue;
            std::string request = ReadHead(fd);
            // Skips the four characters of "GET " and reads up to the next space: in "GET /ok
            // HTTP/1.1" that space is at 7, so three characters from 4 give "/ok".
            std::string path = request.substr(4, request.find(' ', 4) - 4);  // "GET /path HTTP/1.1"
            // The handler runs on this thread and the connection is closed after it returns, so
            // handlers must not close it themselves. A path without a handler gets status 500,
            // which a test sees as a failed request and not as a hang.
            auto it = handlers.find(path);
            if (it != handlers.end())
                it->second(fd, stopping);
            else
                Reply(fd, Response(500, "No Route", ""));
            ::close(fd);
        }
    }
    // Collects data until the blank line that ends the request head, the client hangs up or the
    // server is stopping. If next to nothing arrived, it returns a request for "/" so that cutting
    // out the path in Serve stays within the string.
    std::string ReadHead(int fd) {
        std::string head;
        char buf[1024];
        while (head.find("\r\n\r\n") == std::string::npos && !stopping) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, static_cast<std::size_t>(n));
        }
        return head.size() > 4 ? head : "GET / HTTP/1.1";
    }

    std::map<std::string, Handler> handlers;
    int listener = -1;
    int port = 0;
    // Set by the test's thread and read by the server's thread and its handlers, hence atomic.
    std::atomic<bool> stopping{false};
    std::thread worker;
};

// The desktop client, used directly so the test never depends on what is installed.
HttpResponse Fetch(const HttpRequest& request) {
    DesktopHttp http;
    return static_cast<Http&>(http).Get(request);
}

// The text is captured by value, so the handler owns its bytes after the caller's string is gone.
LoopbackServer::Handler Fixed(std::string raw) {
    return [raw](int fd, const std::atomic<bool>&) { LoopbackServer::Reply(fd, raw); };
}

}  // namespace

TEST(Devices, TheTestWorldInstallsTheRecordingDevices) {
    engine::testing::World world;
    EXPECT_NO_THROW(RecordingAnalytics::Current());
    EXPECT_NO_THROW(RecordingHaptics::Current());
    EXPECT_NO_THROW(RecordingHttp::Current());
    EXPECT_NO_THROW(RecordingDeviceInfo::Current());
    EXPECT_NO_THROW(RecordingApplication::Current());
    EXPECT_NO_THROW(RecordingNotifications::Current());
    // Nothing reaches the network under the recording client.
    HttpResponse r = Http::Current().Get({"https://example.invalid/sheet"});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(RecordingHttp::Current().Requests().size(), 1u);
}

TEST(Devices, AnalyticsFileHoldsOneValidJsonLinePerEventInOrder) {
    engine::testing::World world;
    // Takes the place of the recording version that the world installed, so the events below end
    // up in a file under the world's data path.
    Analytics::Install(std::make_unique<DesktopAnalytics>());
    Analytics& a = Analytics::Current();
    a.LevelStarted("3");
    a.LevelFinished(false, 0, "3");
    a.CustomEvent("Fail_3_\"rack\"\nfull");  // quotes and a line break stay inside one line
    a.LevelFinished(true, 0, "3");

    // Read while the service is still installed, so the events must already be in the file without
    // waiting for a shutdown.
    std::ifstream in(world.DataPath() / "analytics.jsonl");
    std::vector<Json> lines;
    // Splitting at line breaks is part of the check: an unescaped break in the third event's name
    // would give two pieces, neither of them valid JSON.
    for (std::string line; std::getline(in, line);) {
        auto parsed = JsonFile::TryParse(line);
        ASSERT_EQ(parsed.status, JsonFile::Status::Loaded) << line;
        lines.push_back(parsed.document);
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "LevelStarted");
    EXPECT_EQ(lines[0]["levelName"], "3");
    EXPECT_EQ(lines[1]["event"], "LevelFinished");
    EXPECT_EQ(lines[1]["levelComplete"], false);
    EXPECT_EQ(lines[1]["score"], 0.0);
    EXPECT_EQ(lines[2]["eventName"], "Fail_3_\"rack\"\nfull");
    EXPECT_EQ(lines[3]["levelComplete"], true);
    // The time comes from the world's clock in UTC, which stands still here because no frame is
    // run, so the exact text can be compared.
    EXPECT_EQ(lines[3]["time"], "2026-01-01T12:00:00Z");
}

TEST(Devices, RecordingAnalyticsKeepsEventsInOrder) {
    engine::testing::World world;
    Analytics::Current().LevelStarted("1");
    Analytics::Current().CustomEvent("Restart_1");
    const auto& e = RecordingAnalytics::Current().Events();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].kind, RecordingAnalytics::Event::Kind::LevelStarted);
    EXPECT_EQ(e[1].name, "Restart_1");
}

TEST(Devices, ScheduledThenCancelledNotificationIsGone) {
    engine::testing::World world;
    Notifications& n = Notifications::Current();
    // A channel has to be registered before anything is sent to it; the last part of the test
    // shows what happens otherwise.
    n.RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 4});
    Notification daily{"Frog", "Come back!", "", "icon_0", world.UtcNow(), std::chrono::hours(24)};
    // Sending the same notification twice schedules it twice, each under its own id, instead of
    // replacing the first.
    int first = n.SendNotification(daily, "channel_id");
    int second = n.SendNotification(daily, "channel_id");
    EXPECT_NE(first, second);
    auto& rec = RecordingNotifications::Current();
    ASSERT_EQ(rec.Pending().size(), 2u);
    EXPECT_EQ(rec.Pending()[0].notification.repeatInterval, std::chrono::hours(24));

    n.CancelAllNotifications();
    EXPECT_TRUE(rec.Pending().empty());

    LogCapture log;
    // An unknown channel gives -1 instead of an id, logs an error that contains the channel's
    // name, and schedules nothing.
    EXPECT_EQ(n.SendNotification(daily, "nope"), -1);
    EXPECT_TRUE(log.Contains(LogType::Error, "nope"));
    EXPECT_TRUE(rec.Pending().empty());
}

TEST(Devices, HapticsAreClampedBeforeReachingTheDevice) {
    engine::testing::World world;
    Haptics& h = Haptics::Current();
    // Values are forced into range before they are recorded: amplitude 1.5 becomes 1, frequency -2
    // becomes 0, and in the next call the duration of -1 becomes 0.
    h.PlayEmphasis(1.5f, -2);
    h.PlayConstant(0.7f, 0, -1);
    h.PlayPreset(HapticPreset::HeavyImpact);
    h.Stop();
    const auto& c = RecordingHaptics::Current().Calls();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].amplitude, 1);
    EXPECT_EQ(c[0].frequency, 0);
    EXPECT_EQ(c[1].duration, 0);
    EXPECT_EQ(c[2].preset, HapticPreset::HeavyImpact);
    EXPECT_EQ(c[3].kind, RecordingHaptics::Call::Kind::Stop);
}

TEST(Devices, HttpGetReportsBodyStatusAndErrors) {
    engine::testing::World world;
    LoopbackServer server({
        {"/ok", Fixed(LoopbackServer::Response(200, "OK", "name,score\nfox,3\n"))},
        {"/missing", Fixed(LoopbackServer::Response(404, "Not Found", "no such sheet"))},
        {"/big", Fixed(LoopbackServer::Response(200, "OK", std::string(5000, 'x')))},
        // No length given: the cap must stop the stream itself.
        {"/stream", Fixed("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'y'))},
        {"/slow",
         [](int fd, const std::atomic<bool>& stopping) {
             // Say nothing until the client gives up and hangs up: a client that never gives up
             // waits out this long bound (against a hang only) and then fails for another reason.
             auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
             char buf[256];
             while (!stopping && std::chrono::steady_clock::now() < until) {
                 pollfd p{fd, POLLIN, 0};
                 if (::poll(&p, 1, 10) > 0 && ::recv(fd, buf, sizeof buf, 0) <= 0) return;
             }
         }},
        {"/to-ok", Fixed(LoopbackServer::Response(302, "Found", "", "Location: /ok\r\n"))},
        {"/to-file", Fixed(LoopbackServer::Response(302, "Found", "", "Location: file:///etc/passwd\r\n"))},
    });

    HttpResponse ok = Fetch({server.Url("/ok")});
    EXPECT_TRUE(ok.isSuccess()) << ok.error;
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "name,score\nfox,3\n");

    HttpResponse missing = Fetch({server.Url("/missing")});
    // ok() says that an answer came back at all, isSuccess() that its status was a good one. A 404
    // is therefore ok without being a success, and its body is still delivered.
    EXPECT_TRUE(missing.ok());  // a response arrived
    EXPECT_FALSE(missing.isSuccess());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such sheet");

    // Both bodies are 5000 bytes against a limit of 1000. The first announces its length; the
    // second ends only when the connection closes. Either way the error names the limit and the
    // body is empty, so a caller never takes a cut-off text for the whole.
    for (const char* path : {"/big", "/stream"}) {
        HttpRequest capped{server.Url(path)};
        capped.maxBytes = 1000;
        HttpResponse big = Fetch(capped);
        EXPECT_FALSE(big.ok()) << path;
        EXPECT_NE(big.error.find("1000 bytes"), std::string::npos) << big.error;
        EXPECT_TRUE(big.body.empty());
    }

    // The handler keeps the server's only thread busy until the client hangs up. The requests
    // after this one are answered only because the timed-out client closes its connection.
    HttpRequest slow{server.Url("/slow")};
    slow.timeoutSeconds = 0.3;
    HttpResponse timedOut = Fetch(slow);
    EXPECT_FALSE(timedOut.ok());
    EXPECT_NE(timedOut.error.find("timed out"), std::string::npos) << timedOut.error;

    // The Location header holds just a path, which the client has to resolve against the address
    // it asked first.
    EXPECT_EQ(Fetch({server.Url("/to-ok")}).body, "name,score\nfox,3\n");
    HttpRequest noRedirects{server.Url("/to-ok")};
    // With no redirects allowed the 302 itself is handed back as the answer, not an error.
    noRedirects.maxRedirects = 0;
    EXPECT_EQ(Fetch(noRedirects).status, 302);
    // The target of a redirect is checked as well: a server cannot lead the client from HTTP to a
    // local file.
    EXPECT_FALSE(Fetch({server.Url("/to-file")}).ok());
}

TEST(Devices, HttpRefusedConnectionIsAnError) {
    // A port that was just free and is closed again: nothing listens there.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    int port = ntohs(addr.sin_port);
    ::close(s);

    // No answer arrived, so the status stays 0 and only the error text tells what happened.
    HttpResponse r = Fetch({"http://127.0.0.1:" + std::to_string(port) + "/"});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST(Devices, HttpRefusesUrlsThatAreNotHttpBeforeAnyNetwork) {
    // Besides other schemes, the list has an address without a host, one without a scheme and one
    // with a space. The request is expected to be turned down by its text alone, so no server is
    // needed here.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "http://", "127.0.0.1/x", "http://127.0.0.1/a b",
                            "gopher://127.0.0.1"}) {
        HttpResponse r = Fetch({url});
        // rfind with position 0 can only match at the very start, so this tests that the error
        // begins with the given words.
        EXPECT_EQ(r.error.rfind("Refused request", 0), 0u) << url << ": " << r.error;
    }
    // The scheme is compared without regard to upper and lower case.
    EXPECT_TRUE(Http::IsAllowedUrl("HTTPS://docs.example.com/x?y=1"));
}

TEST(Devices, HttpGetAsyncFinishesOnTheMainLoop) {
    engine::testing::World world;
    LoopbackServer server({{"/ok", Fixed(LoopbackServer::Response(200, "OK", "hello"))}});
    Http::Install(std::make_unique<DesktopHttp>());
    Async<HttpResponse> task = Http::GetAsync({server.Url("/ok")});
    EXPECT_FALSE(task.IsDone());  // never inside the call
    // Frames until the worker is done, however busy the machine; the bound is against a hang only.
    const auto hang = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!task.IsDone() && std::chrono::steady_clock::now() < hang) {
        // The worker thread may have its answer long before, but the task is completed only as
        // frames run, so code that waits on it continues on the main loop.
        world.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result().body, "hello");
}

TEST(Devices, QuittingCancelsHttpRequestsInFlightInsteadOfWaitingForTheirTimeout) {
    // A server that accepts the connection and never answers.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // accept is never called. The system completes the connection for the queue by itself, so each
    // client believes it is connected and waits for an answer that never comes.
    ASSERT_EQ(::listen(listener, 8), 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/sheet";

    // Held by pointer so that the test can end the world at a chosen moment and measure how long
    // that takes.
    auto world = std::make_unique<engine::testing::World>();
    Http::Install(std::make_unique<DesktopHttp>());
    HttpRequest request{url};
    request.timeoutSeconds = 600;  // the longest allowed: waiting it out would be plain
    std::vector<Async<HttpResponse>> tasks;
    for (int i = 0; i < 3; ++i) tasks.push_back(Http::GetAsync(request));
    world->Frames(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the requests are waiting for an answer
    // Proves that the requests are still open; had they failed early, the quick shutdown below
    // would show nothing.
    for (auto& t : tasks) EXPECT_FALSE(t.IsDone());

    // The handles are given up first, so none of them outlives the world they belong to.
    tasks.clear();
    auto started = std::chrono::steady_clock::now();
    world.reset();  // the engine shuts down, as when the program quits
    // Far below the requests' own timeout, and far above any shutdown however busy the machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
    ::close(listener);
}

TEST(Devices, ApplicationOpensOnlySafeLinksAndRaisesLifecycleEvents) {
    engine::testing::World world;
    struct Listener : Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    };
    auto* l = GameObject::Create("listener")->AddComponent<Listener>();

    struct Case {
        const char* url;
        bool opens;
    };
    // Accepted are http, https and mailto in either case, with something after the scheme. Refused
    // are other schemes, a space, a bare "https:" and text that a command line would read as an
    // option.
    for (Case c : {Case{"https://example.com/privacy", true}, Case{"HTTP://example.com", true},
                   Case{"mailto:support@example.com", true}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"https://example.com/a b", false}, Case{"--help", false},
                   Case{"https:", false}}) {
        EXPECT_EQ(Application::Current().OpenURL(c.url), c.opens) << c.url;
    }
    // Only the three accepted links were passed on; a refused one leaves no trace in the record.
    EXPECT_EQ(RecordingApplication::Current().OpenedUrls().size(), 3u);

    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetFocused(true);
    // No frame runs between the calls and this check, so the components are told inside the
    // setters, in the order of the calls.
    EXPECT_EQ(l->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    EXPECT_FALSE(world.runtime().app.quitRequested);
    // Quit only raises a flag in the runtime and is counted by the recording version; the test
    // process itself goes on.
    Application::Current().Quit();
    EXPECT_TRUE(world.runtime().app.quitRequested);
    EXPECT_EQ(RecordingApplication::Current().QuitCount(), 1);
}

TEST(Devices, DeviceInfoAnswers) {
    engine::testing::World world;
    auto& rec = RecordingDeviceInfo::Current();
    EXPECT_FALSE(DeviceInfo::Current().IsIPhone());
    rec.devicePlatform = DevicePlatform::IPhone;
    rec.battery = 0.25f;
    EXPECT_TRUE(DeviceInfo::Current().IsIPhone());
    EXPECT_EQ(DeviceInfo::Current().batteryLevel(), 0.25f);

    // Both follow the runtime's debug-build flag unless a test pins the answer.
    DesktopDeviceInfo desktop;
    world.runtime().app.isDebugBuild = false;
    EXPECT_FALSE(desktop.isDevelopmentBuild());
    EXPECT_FALSE(DeviceInfo::Current().isDevelopmentBuild());
    world.runtime().app.isDebugBuild = true;
    EXPECT_TRUE(desktop.isDevelopmentBuild());
    EXPECT_TRUE(DeviceInfo::Current().isDevelopmentBuild());
    // Pinned to false while the runtime's flag is true, so the answer must come from the pin.
    rec.developmentBuild = false;
    EXPECT_FALSE(DeviceInfo::Current().isDevelopmentBuild());
    // The real charge depends on the machine, so only the form is checked: a share from 0 to 1, or
    // -1 in place of a charge.
    float battery = desktop.batteryLevel();
    EXPECT_TRUE(battery == -1 || (battery >= 0 && battery <= 1)) << battery;
}
