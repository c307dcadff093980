#pragma once
#include <string>

// Inspector annotation that shows a field under another label; inert at run time.
class LabelOverride {
public:
    explicit LabelOverride(std::string label) : label(std::move(label)) {}
    std::string label;
};
