/*
 * Numbers the keys without gaps from None at 0, so that a key's value serves as its bit index in
 * InputSnapshot::keys.
 */
#pragma once

namespace engine {

// Keyboard keys the game and its tools read.
enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// F12 is 64, so the count is 65; a key added after F12 would fall outside it unless this line
// names the new last key.
inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::F12) + 1;

}  // namespace engine
