/*
 * Tells the kinds of window root apart and names them.
 */
#pragma once
#include <string>

namespace Brio::UI::Windows {

enum class UiRootType : int { World = 1, Local = 2 };

std::string ToString(UiRootType type);

}  // namespace Brio::UI::Windows
