#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Framework.h"

namespace QuilloTools {

/// What the runtime services ask of the layers above them. Use `Service<RuntimeSeams>()`.
/// The application fills it before the main manager starts; left as it is, the game has no localisation schemes.
struct RuntimeSeams {
    /// None when there is no such scheme, and the empty text when it has no options.
    std::function<std::optional<std::string>(std::string_view scheme)> firstOption = [](auto) { return std::nullopt; };
    /// The empty text when there is no such scheme or no active option.
    std::function<std::string(std::string_view scheme)> getActiveOption = [](auto) { return ""; };
    std::function<void(std::string_view scheme, std::string_view option)> activeOption = [](auto, auto) {};

    /// The start-up step that applies the graphics settings.
    std::function<void()> initGraphics = [] {};
    /// The start-up step, right after the saves are read, that replaces the saved choices which the player can't make.
    std::function<void()> checkSelection = [] {};
};

} // namespace QuilloTools
