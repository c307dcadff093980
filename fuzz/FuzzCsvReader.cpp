// The spreadsheet reader takes whatever a download brings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSetup.h"
#include "src/cheats/CSVReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto records = CSVReader::Read(text);
    // One record per line after the header: never more records than line breaks.
    std::size_t breaks = 0;
    for (char c : text) breaks += c == '\n' || c == '\r';
    fuzz::Require(records.size() <= breaks, "more records than lines");
    return 0;
}
