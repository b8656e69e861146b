#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct EnumName;

/// A key by its place on the keyboard: the names are those of a US layout, whatever layout the player types in.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Return, KeypadEnter, Escape, Space, Tab, Backspace, LeftShift, RightShift,
    // clang-format on
};

inline constexpr int KEY_COUNT = static_cast<int>(Key::RightShift) + 1;

/// The key with a name such as "J", "7", "F1", "Escape" or "Keypad Enter".
std::optional<Key> FindKey(std::string_view name);
/// Content names a key the same way.
std::vector<EnumName> NamesOf(Key);

} // namespace Engine
