#pragma once

#include <fmt/core.h>
#include <exception>
#include <functional>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Sends all lines to `sink` and returns the previous one. With none, warnings and errors go to standard error.
Sink SetSink(Sink sink);

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log

/// Runs a callback so that its failure is logged as an error and stops nothing else. Returns whether it succeeded.
template <class Callback>
bool Guarded(std::string_view what, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", what, error.what());
        return false;
    }
}

} // namespace Engine
