#pragma once
#include <string>

// The looks of a MultipleImageButton.
enum class ButtonState : int { Active = 0, Inactive = 1, Locked = 2 };

std::string ToString(ButtonState state);
