/*
 * Maps keys to names and back through one table whose positions are the enum's values. The table
 * must follow the enum's order; the assertion checks only the count, so swapped names would still
 * compile.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Codec.h"

namespace Engine {
namespace {

// clang-format off
constexpr std::string_view KEY_NAMES[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down", "Return", "Keypad Enter", "Escape", "Space", "Tab", "Backspace",
    "Left Shift", "Right Shift",
};
// clang-format on
static_assert(std::size(KEY_NAMES) == KEY_COUNT);

} // namespace

EnumNames NamesOf(Key) {
    EnumNames names;
    // The size is read before the name is added, so it equals the key's value.
    for (const std::string_view name : KEY_NAMES)
        names.emplace_back(name, names.size());
    return names;
}

std::optional<Key> FindKey(std::string_view name) {
    // The match is exact, including case and spaces: "J" is found at 9, which is Key::J.
    const auto found = std::ranges::find(KEY_NAMES, name);
    if (found == std::end(KEY_NAMES))
        return std::nullopt;
    return static_cast<Key>(found - std::begin(KEY_NAMES));
}

} // namespace Engine
