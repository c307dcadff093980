/*
 * Checks how typed fields are read from JSON records and how the context decides what a bad field
 * leads to. Under a content context it throws a ContentError with the file and the field; under a
 * save context it is logged, Field returns false and the variable keeps its value. No file is
 * opened here: the paths only appear in the errors.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"

using namespace engine;

namespace {

// Values at the edges of the rules: 3.0 is whole and 2.5 is not, 5000000000 is beyond the
// 2147483647 of a 32-bit int, and the third of the ids is a text.
const Json Record = Json::parse(R"({
    "name": "Summer", "speed": 2, "count": 3.0, "big": 5000000000, "half": 2.5,
    "on": true, "ids": [1, 2, "x"], "lanes": [{"speed": "fast"}]
})");

}  // namespace

TEST(JsonRead, ReadsFieldsAndLeavesMissingOnesAtTheirDefault) {
    auto c = JsonRead::Context::Content("Levels.json");
    std::string name;
    float speed = 0;
    int count = 0, missing = 42;
    bool on = false;
    EXPECT_TRUE(JsonRead::Field(Record, "name", name, c));
    EXPECT_TRUE(JsonRead::Field(Record, "speed", speed, c));  // an integer is a fine float
    EXPECT_TRUE(JsonRead::Field(Record, "count", count, c));  // 3.0 is a whole number
    EXPECT_TRUE(JsonRead::Field(Record, "on", on, c));
    // A missing field is no error even in content: Field returns false and the 42 stays.
    EXPECT_FALSE(JsonRead::Field(Record, "absent", missing, c));
    EXPECT_EQ(name, "Summer");
    EXPECT_EQ(speed, 2.0f);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(on);
    EXPECT_EQ(missing, 42);
}

// Each bad field of content fails at load time naming the file and the field.
TEST(JsonRead, ContentErrorsNameFileAndField) {
    const auto c = JsonRead::Context::Content("Levels.json");
    struct Case {
        std::string field;
        std::function<void()> read;
        std::string problem;
    };
    // Elements are counted from 0, so element 2 of ids is the "x". For the nested record, Child
    // puts "lanes[0]" in front of "speed", which gives the field lanes[0].speed. The last case
    // reads from an array, where no field can be looked up.
    const std::vector<Case> cases = {
        {"name", [&] { int v = 0; JsonRead::Field(Record, "name", v, c); }, "expected a whole number, found a string"},
        {"half", [&] { int v = 0; JsonRead::Field(Record, "half", v, c); }, "expected a whole number, found 2.5"},
        {"big", [&] { int v = 0; JsonRead::Field(Record, "big", v, c); }, "out of range"},
        {"speed", [&] { std::string v; JsonRead::Field(Record, "speed", v, c); }, "expected a text"},
        {"on", [&] { float v = 0; JsonRead::Field(Record, "on", v, c); }, "expected a number"},
        {"ids", [&] { std::vector<int> v; JsonRead::Field(Record, "ids", v, c); }, "element 2: expected a whole number"},
        {"lanes[0].speed",
         [&] { float v = 0; JsonRead::Field(Record["lanes"][0], "speed", v, c.Child("lanes[0]")); },
         "expected a number, found a string"},
        {"x", [&] { int v = 0; JsonRead::Field(Json::array(), "x", v, c); }, "expected a record"},
    };
    for (const Case& k : cases) {
        try {
            k.read();
            ADD_FAILURE() << "no error for " << k.field;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "Levels.json");
            EXPECT_EQ(e.field(), k.field);
            // The whole start of the message is compared, for instance: Levels.json: field "half":
            // and then the problem.
            EXPECT_NE(std::string(e.what()).find("Levels.json: field \"" + k.field + "\": "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(k.problem), std::string::npos) << e.what();
        }
    }
}

TEST(JsonRead, SaveErrorsAreReportedAndKeepTheDefault) {
    LogCapture log;
    const Json save = Json::parse(R"({"_amount": "lots", "_currency": 1})");
    auto c = JsonRead::Context::Save("/data/Economy/Coins.json");
    int amount = 100, currency = 0;
    EXPECT_FALSE(JsonRead::Field(save, "_amount", amount, c));
    // The bad field before it does not keep the next one from being read.
    EXPECT_TRUE(JsonRead::Field(save, "_currency", currency, c));
    EXPECT_EQ(amount, 100);
    EXPECT_EQ(currency, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "/data/Economy/Coins.json: field \"_amount\""));
    // The ids 1 and 2 are fine and only "x" fails, so a reader that filled the list directly would
    // leave {1, 2} here instead of {7}.
    std::vector<int> list = {7};
    EXPECT_FALSE(JsonRead::Field(Record, "ids", list, c));
    EXPECT_EQ(list, std::vector<int>{7});  // not half-filled
}
