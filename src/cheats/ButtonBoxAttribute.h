#pragma once
#include <string>

// Inspector annotation drawn by the editor as a button calling `MethodName`; inert at run time.
class ButtonBoxAttribute {
public:
    ButtonBoxAttribute(std::string methodName, std::string buttonText)
        : methodName(std::move(methodName)), buttonText(std::move(buttonText)) {}
    const std::string& MethodName() const { return methodName; }
    const std::string& ButtonText() const { return buttonText; }

private:
    std::string methodName;
    std::string buttonText;
};
