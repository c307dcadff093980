#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Turns CSV text into records keyed by the header line. Commas split fields outside double
// quotes, line breaks ("\r\n", "\n\r", "\n", "\r") split lines outside them; inside a quoted
// field both are kept as text and a doubled quote stands for one quote. A field that is not a
// well-formed quoted field (a stray quote) is its raw text up to the next comma or line break, less
// the quotes at its ends, and costs no other field. Values also lose every backslash.
class CSVReader {
public:
    using Record = std::map<std::string, std::string>;

    // The separators, as patterns.
    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    static constexpr std::string_view TRIM_CHARS = "\"";

    // One record per line after the header, empty lines included; a field beyond the header is
    // skipped, a short line gives a partial record. A stray quote is logged as a warning naming its line.
    static std::vector<Record> Read(std::string_view file);
};
