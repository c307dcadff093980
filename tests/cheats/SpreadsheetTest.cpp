/*
 * Checks the path of a spreadsheet from its address through the download to parsed records. The
 * reader tests compare whole record lists with short CSV texts, and the address tests call
 * RequestAddress directly. The download tests run DownloadData as a coroutine, against recorded
 * responses or through real HTTP to a loopback server, and turn frames until the callback arrives.
 * CSVDownloader::baseAddress and the installed Http are shared by the whole process, so each
 * download test sets the address before Start and the fixture clears it afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/DesktopHttp.h"
#include "engine/device/RecordingHttp.h"
#include "engine/testing/World.h"
#include "src/cheats/CSVDownloader.h"
#include "src/cheats/CSVReader.h"
#include "tests/cheats/LoopbackServer.h"

using engine::LogType;
using Record = CSVReader::Record;
using Records = std::vector<Record>;

TEST(CSVReaderTest, ReadsRecordsKeyedByTheHeader) {
    struct Case {
        const char* name;
        std::string text;
        Records expected;
    };
    // A record holds only the columns its line has, so "fox" under three headers gives just the
    // name. An empty line counts as one empty field: the header followed by a line break already
    // gives a record with an empty name, while the header alone gives none. The pair "\n\r" is one
    // line break, not two.
    const std::vector<Case> cases = {
        {"plain", "name,score\nfox,3", {{{"name", "fox"}, {"score", "3"}}}},
        {"quoted comma", "name,score\n\"a, b\",3", {{{"name", "a, b"}, {"score", "3"}}}},
        {"escaped quotes", "name,score\n\"say \"\"hi\"\"\",1", {{{"name", "say \"hi\""}, {"score", "1"}}}},
        {"line break inside quotes", "name,note\nfox,\"two\r\nlines\"\nowl,x",
         {{{"name", "fox"}, {"note", "two\r\nlines"}}, {{"name", "owl"}, {"note", "x"}}}},
        {"CRLF", "name,score\r\nfox,3\r\nowl,4", {{{"name", "fox"}, {"score", "3"}}, {{"name", "owl"}, {"score", "4"}}}},
        {"LFCR and CR", "name\n\rfox\rowl", {{{"name", "fox"}}, {{"name", "owl"}}}},
        {"trailing line break", "name,score\nfox,3\n", {{{"name", "fox"}, {"score", "3"}}, {{"name", ""}}}},
        {"empty line in the middle", "name,score\n\nowl,4", {{{"name", ""}}, {{"name", "owl"}, {"score", "4"}}}},
        {"backslashes go", "name\na\\b", {{{"name", "ab"}}}},
        {"stray end quotes trimmed", "name\nab\"\"", {{{"name", "ab"}}}},
        {"ragged: extra fields skipped", "name,score\nfox,3,extra,more", {{{"name", "fox"}, {"score", "3"}}}},
        {"ragged: short line partial", "name,score,rank\nfox", {{{"name", "fox"}}}},
        {"repeated header keeps the later value", "k,k\n1,2", {{{"k", "2"}}}},
        {"empty fields", "a,b,c\n,,", {{{"a", ""}, {"b", ""}, {"c", ""}}}},
        {"quoted empty field", "a,b\n\"\",x", {{{"a", ""}, {"b", "x"}}}},
        {"empty input", "", {}},
        {"header only", "name,score", {}},
        {"header and line break only", "name,score\n", {{{"name", ""}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CSVReader::Read(c.text), c.expected);
    }
}

TEST(CSVReaderTest, AStrayQuoteCostsOnlyItsOwnFieldWhichIsReadRawLessItsEndQuotes) {
    struct Case {
        const char* name;
        std::string text;
        Records expected;
    };
    // A field that breaks the quoting rules is read as it stands and then loses the quotes at its
    // two ends, so "owl"x becomes owl"x with the inner quote kept. A quote that never closes does
    // not swallow the following lines: "3 ends at its own line break, and owl,4 is still a record.
    const std::vector<Case> cases = {
        {"text after the closing quote", "name,score\n\"owl\"x,3\nfox,4",
         {{{"name", "owl\"x"}, {"score", "3"}}, {{"name", "fox"}, {"score", "4"}}}},
        {"trailing space after the quote", "name,score\n\"fox\" ,3", {{{"name", "fox\" "}, {"score", "3"}}}},
        {"quotes around quotes", "name,score\n\"\"x\"\",5", {{{"name", "x"}, {"score", "5"}}}},
        {"never closed", "name,score\nfox,\"3\nowl,4", {{{"name", "fox"}, {"score", "3"}}, {{"name", "owl"}, {"score", "4"}}}},
        {"never closed at the end", "name\n\"fox", {{{"name", "fox"}}}},
        {"a stray header quote", "\"name\"x,score\nfox,3", {{{"name\"x", "fox"}, {"score", "3"}}}},
        {"quoted header names", "\"name\",\"a, b\"\nfox,3", {{{"name", "fox"}, {"a, b", "3"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        EXPECT_EQ(CSVReader::Read(c.text), c.expected);
        // A stray quote may bring a warning but must not be logged as an error.
        EXPECT_EQ(log.CountType(LogType::Error), 0);
    }
    engine::LogCapture log;
    CSVReader::Read("name,note\nfox,\"two\nlines\"\n\"owl\"x,y");
    EXPECT_TRUE(log.Contains(LogType::Warning, "CSV line 4, field 1")) << "named by its line";
}

TEST(CSVDownloaderTest, TheDocumentIdFillsOnlyItsOwnPathSegment) {
    struct Case {
        const char* base;
        const char* id;
        int sheet;
        const char* address;  // nullptr: refused
    };
    // Letters, digits, "-", "_" and "~" pass through the id unchanged, while other characters,
    // even the dot, become percent codes, so "../" cannot climb out of its segment and "&gid=9"
    // cannot add a parameter. The base must be http or https with a host and at most a port; a
    // single slash at its end is dropped, but a path, query or user name is refused.
    for (Case c : {
             Case{"https://sheets.example", "1AbC-d_E~9", 0, "https://sheets.example/spreadsheets/d/1AbC-d_E~9/export?format=csv&gid=0"},
             Case{"https://sheets.example/", "id", -5, "https://sheets.example/spreadsheets/d/id/export?format=csv&gid=-5"},
             Case{"http://127.0.0.1:8080", "../../admin?x=1#top", 7,
                  "http://127.0.0.1:8080/spreadsheets/d/%2E%2E%2F%2E%2E%2Fadmin%3Fx%3D1%23top/export?format=csv&gid=7"},
             Case{"https://sheets.example", "a b\r\n&gid=9", 1,
                  "https://sheets.example/spreadsheets/d/a%20b%0D%0A%26gid%3D9/export?format=csv&gid=1"},
             Case{"https://sheets.example", "", 1, nullptr},
             Case{"", "id", 1, nullptr},
             Case{"ftp://sheets.example", "id", 1, nullptr},
             Case{"file:///etc", "id", 1, nullptr},
             Case{"https://sheets.example/other/path", "id", 1, nullptr},
             Case{"https://sheets.example?q=1", "id", 1, nullptr},
             Case{"https://user@sheets.example", "id", 1, nullptr},
         }) {
        SCOPED_TRACE(std::string(c.base) + " | " + c.id);
        std::string why;
        auto address = CSVDownloader::RequestAddress(c.base, c.id, c.sheet, why);
        if (c.address) {
            ASSERT_TRUE(address.has_value()) << why;
            EXPECT_EQ(*address, c.address);
        } else {
            EXPECT_FALSE(address.has_value());
            // A refusal has to leave its reason in the string, which the downloader can then log.
            EXPECT_FALSE(why.empty());
        }
    }
}

namespace {

// An empty component, there only because a coroutine needs one to run on.
struct Host : engine::Component {};

struct DownloadFixture : ::testing::Test {
    engine::testing::World world;
    engine::LogCapture log;
    Host* host = engine::GameObject::Create("Loader")->AddComponent<Host>();
    int calls = 0;
    std::optional<std::string> result;

    DownloadFixture() { engine::Log::SetQuiet(true); }
    // The base address is static and would otherwise carry over into the next test.
    ~DownloadFixture() override { CSVDownloader::baseAddress.clear(); }

    void Start(const std::string& id, int sheet) {
        // The callback writes into this fixture, so a test has to wait for it before it ends.
        host->StartCoroutine(CSVDownloader::DownloadData(id, sheet, [this](std::optional<std::string> text) {
            ++calls;
            result = std::move(text);
        }));
    }
    // Frames until the callback ran, with real time for the request's worker.
    void WaitForCallback() {
        // Twenty seconds is only an upper limit: a callback that never comes then fails on the
        // count instead of hanging the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
            world.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A few more frames, so that a second callback would raise calls to 2 and be noticed.
        world.Frames(3);
    }
};

struct LiveDownloadFixture : DownloadFixture {
    // Constructed after the base fixture and before this constructor's body, so the port is known
    // when Origin is called.
    cheats_test::LoopbackServer server;
    LiveDownloadFixture() {
        // Replaces the installed Http with one that really connects.
        engine::Http::Install(std::make_unique<engine::DesktopHttp>());
        CSVDownloader::baseAddress = server.Origin();
    }
};

}  // namespace

TEST_F(DownloadFixture, TheRequestLeavesOneFrameAfterTheStart) {
    CSVDownloader::baseAddress = "https://sheets.example";
    const std::string url = "https://sheets.example/spreadsheets/d/doc/export?format=csv&gid=3";
    engine::RecordingHttp::Current().SetResponse(url, {200, "a\n1", ""});
    Start("doc", 3);
    // Start has run the coroutine only to its first wait, so neither the request nor its log line
    // is there yet.
    EXPECT_TRUE(engine::RecordingHttp::Current().Requests().empty());
    EXPECT_FALSE(log.Contains("Starting Download..."));
    world.Frame();
    EXPECT_TRUE(log.Contains(LogType::Info, "Starting Download..."));
    WaitForCallback();
    ASSERT_EQ(engine::RecordingHttp::Current().Requests().size(), 1u);
    EXPECT_EQ(engine::RecordingHttp::Current().Requests()[0].url, url);
    // The size cap goes out with the request itself, so it is passed to the HTTP layer and not
    // left to a check afterwards.
    EXPECT_EQ(engine::RecordingHttp::Current().Requests()[0].maxBytes, CSVDownloader::MaxBytes);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, "a\n1");
}

TEST_F(DownloadFixture, AnAddressThatIsNotABareOriginRequestsNothing) {
    // The query makes this more than a scheme and a host, so the address is refused before a
    // request is made. The callback must still come, once and without a text.
    CSVDownloader::baseAddress = "https://sheets.example/redirect?to=";
    Start("doc", 1);
    WaitForCallback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(engine::RecordingHttp::Current().Requests().empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "...Download Error: the spreadsheet service address must be a scheme and a host only"));
}

TEST_F(LiveDownloadFixture, ASheetDownloadsFromALoopbackServerAndParses) {
    // The CRLF breaks and the quoted comma have to come through the transfer unchanged for the
    // records below to match.
    server.Answer(200, "name,score\r\n\"fox, red\",3\r\nowl,4");
    Start("sheet-1", 42);
    WaitForCallback();
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(server.RequestLines(),
              std::vector<std::string>{"GET /spreadsheets/d/sheet-1/export?format=csv&gid=42 HTTP/1.1"});
    EXPECT_EQ(CSVReader::Read(*result),
              (Records{{{"name", "fox, red"}, {"score", "3"}}, {{"name", "owl"}, {"score", "4"}}}));
}

TEST_F(LiveDownloadFixture, AnErrorStatusIsNoSheet) {
    // The reply has a body, but with status 404 it must not be handed on as if it were a sheet.
    server.Answer(404, "<html>not found</html>");
    Start("missing", 0);
    WaitForCallback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(log.Contains(LogType::Error, "...Download Error: HTTP 404"));
}

TEST_F(LiveDownloadFixture, ABodyOverTheSizeCapIsNoSheet) {
    // One byte above the cap, the smallest body that has to be refused.
    server.Answer(200, std::string(CSVDownloader::MaxBytes + 1, 'x'));
    Start("huge", 0);
    WaitForCallback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(log.Contains(LogType::Error, "...Download Error: "));
}

TEST_F(DownloadFixture, ANetworkErrorLogsItsTextAndGivesNothing) {
    engine::Http::Install(std::make_unique<engine::DesktopHttp>());
    int closedPort;
    {
        // Started and destroyed at once, just to learn a port that was free and that nobody
        // listens on any more.
        cheats_test::LoopbackServer gone;
        // The port is what follows the last colon of the origin, since "http:" has a colon of its
        // own.
        closedPort = std::stoi(gone.Origin().substr(gone.Origin().rfind(':') + 1));
    }
    CSVDownloader::baseAddress = "http://127.0.0.1:" + std::to_string(closedPort);
    Start("doc", 1);
    WaitForCallback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(log.Contains(LogType::Error, "...Download Error: "));
    // With no connection there is no status, so the message must carry the network error and not
    // an HTTP code.
    EXPECT_FALSE(log.Contains("...Download Error: HTTP"));
}
