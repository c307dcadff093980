#pragma once
#include <string>

class TimeExtensions {
public:
    // "01m 16s" for 75.2; "05s" for 5, or "00m 05s" with showMinutesWhenZero. Seconds round up.
    static std::string ToHMS(float seconds, bool showMinutesWhenZero);
};
