// Rich-text tags wrap names and numbers from saves and content; stripping them must give the text back.
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

#include "engine/ui/Text.h"
#include "fuzz/FuzzSetup.h"
#include "src/ui/RichTextExtensions.h"

using Brio::UI::RichText::RichTextExtensions;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

// Wraps a text in nested tags, strips them and compares the result with the text from before the
// wrapping. Whatever input remains is then stripped as it is, which also covers broken or unpaired
// tags.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // These floats span the type's whole finite range, so colour channels far outside 0 to 1 reach
    // the tag writer too.
    engine::Color color{in.ConsumeFloatingPoint<float>(), in.ConsumeFloatingPoint<float>(),
                        in.ConsumeFloatingPoint<float>(), in.ConsumeFloatingPoint<float>()};
    const int number = in.ConsumeIntegral<int>();
    const int steps = in.ConsumeIntegralInRange(0, 6);
    std::string text = in.ConsumeRandomLengthString(256);
    const std::string plain = text;
    // Each step wraps the result of the one before. With 3 steps the colour tag is innermost, then
    // size, then bold; 6 steps use every wrapper once.
    for (int i = 0; i < steps; ++i) {
        switch (i % 6) {
            case 0: text = RichTextExtensions::SetColor(text, color); break;
            case 1: text = RichTextExtensions::SetSize(text, number); break;
            case 2: text = RichTextExtensions::SetBold(text); break;
            case 3: text = RichTextExtensions::SetUnderline(text); break;
            case 4: text = RichTextExtensions::SetVerticalOffset(text, number); break;
            default: text = RichTextExtensions::SetHorizontalSpace(text, number); break;
        }
    }
    // Stripping runs for every text, but a plain text with brackets of its own, such as "a<b>c",
    // could lose them as a tag, so it is left out of the comparison.
    const std::string stripped = engine::Text::StripTags(text);
    // Text without angle brackets comes back whole from its tags.
    if (plain.find_first_of("<>") == std::string::npos) fuzz::Require(stripped == plain, "tags did not strip back");
    (void)engine::Text::StripTags(in.ConsumeRemainingBytesAsString());
    return 0;
}
