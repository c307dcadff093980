#pragma once
#include <string>

class StringFormatExtensions {
public:
    // Short display text of a balance: 999, 1,234, 12.3K, 999K, 1.23M, 12.3M, 123M, 2.14B.
    // Cut down, never rounded up, so the text never shows more than the number holds.
    static std::string BigValuesRounding(int number);
};
