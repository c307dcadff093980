/*
 * Turns a button state into its name, or its number when it has none.
 */
#include "src/ui/ButtonState.h"

std::string ToString(ButtonState state) {
    switch (state) {
        case ButtonState::Active: return "Active";
        case ButtonState::Inactive: return "Inactive";
        case ButtonState::Locked: return "Locked";
    }
    return std::to_string(static_cast<int>(state));
}
