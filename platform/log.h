// The one log of the program. Lines go to standard error unless a listener takes them.
// Errors are counted: a test or a scripted run that logged one has failed.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Platform::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

// Sends every line to `sink` in place of standard error (an empty one restores it) and returns the previous sink.
Sink Redirect(Sink sink);

// Errors logged since the program started.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

// Something outside the program went wrong (a damaged file, a server) and the game has coped.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

// A fault in the program or its content.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Platform::Log
