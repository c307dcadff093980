// Composite formats come from content and code; arguments of every kind meet every pattern.
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

// Builds up to four arguments of mixed types, formats each alone with a short pattern, then
// formats them together with a longer string. Only std::invalid_argument is caught, so any other
// exception ends the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<engine::FormatArg> args;
    // An exhausted provider returns the lowest value of the range, so an empty input gives no
    // arguments and an empty format, which is still run.
    const int count = in.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < count; ++i) {
        switch (in.ConsumeIntegralInRange(0, 5)) {
            case 0: args.emplace_back(in.ConsumeIntegral<long long>()); break;
            case 1: args.emplace_back(in.ConsumeIntegral<unsigned long long>()); break;
            case 2: args.emplace_back(in.ConsumeFloatingPoint<double>()); break;
            case 3: args.emplace_back(in.ConsumeFloatingPoint<float>()); break;
            case 4: args.emplace_back(in.ConsumeBool()); break;
            default: args.emplace_back(in.ConsumeRandomLengthString(16)); break;
        }
    }
    // std::invalid_argument is the formatter's own report of a bad specifier, item or argument.
    const std::string pattern = in.ConsumeRandomLengthString(12);
    for (const engine::FormatArg& a : args) {
        try {
            (void)a.ToString(pattern);
        } catch (const std::invalid_argument&) {
        }
    }
    // Takes all the bytes that are left, so it has to come after every other read from the
    // provider.
    const std::string format = in.ConsumeRemainingBytesAsString();
    try {
        (void)engine::FormatList(format, args);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
