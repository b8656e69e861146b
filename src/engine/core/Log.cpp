#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace Engine::Log {
namespace {

// Not a service: lines are logged before a run starts and while it is torn down.
Sink currentSink;

} // namespace

Sink SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void Write(LogLevel level, std::string_view text) {
    if (currentSink)
        currentSink(level, text);
    else if (level != LogLevel::Info)
        std::fputs(fmt::format("{}: {}\n", level == LogLevel::Error ? "error" : "warning", text).c_str(), stderr);
}

} // namespace Engine::Log
