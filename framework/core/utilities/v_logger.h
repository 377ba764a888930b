// The framework's tagged, coloured log lines. Only `LogInitialization` is kept in a release build.
// A message that costs something to make may be given as a lambda, which a release build never runs.
#pragma once

#include "platform/log.h"

#include <exception>

namespace VornikStudio::VLogger {

inline constexpr std::string_view Prefix = "[VORNIK]";

#ifdef NDEBUG
// Fixed at compile time, so that `Write` can drop the whole body of a line that is not kept.
inline constexpr bool kLogsAnalytics = false;
#else
inline constexpr bool kLogsAnalytics = true;
#endif

#ifdef VORNIK_UAT
// A build with `VORNIK_UAT` keeps messages even under `NDEBUG`, while analytics lines still follow
// `NDEBUG` alone.
inline constexpr bool kLogsMessages = true;
#else
inline constexpr bool kLogsMessages = kLogsAnalytics;
#endif

namespace Detail {

// Anything callable without arguments is called and its result formatted; other values are
// formatted directly, so they need a fmt formatter.
template <class Message>
std::string TextOf(const Message& message) {
    if constexpr (std::is_invocable_v<Message>)
        return fmt::format("{}", message());
    else
        return fmt::format("{}", message);
}

// Takes the message unformatted and calls `TextOf` only inside the kept branch. This is what
// spares a dropped lambda from running, so callers should not format beforehand.
template <bool IsKept>
void Write(Platform::Log::Level level, std::string_view color, std::string_view topic, const auto& message) {
    if constexpr (IsKept)
        Platform::Log::Write(level,
                             fmt::format("<color={}><b>{}{}</b></color> {}", color, Prefix, topic, TextOf(message)));
}

} // namespace Detail

// `color` tints the message only; the prefix stays orange. The tinting is wrapped in a lambda so
// that it, too, costs nothing when messages are dropped.
void Log(const auto& message, std::string_view color = "white") {
    Detail::Write<kLogsMessages>(Platform::Log::Level::Info, "orange", "",
                                 [&] { return fmt::format("<color={}>{}</color> ", color, Detail::TextOf(message)); });
}

void LogWarning(const auto& message) {
    Detail::Write<kLogsMessages>(Platform::Log::Level::Warning, "orange", "", message);
}

void LogError(const auto& message) {
    Detail::Write<kLogsMessages>(Platform::Log::Level::Error, "red", "", message);
}

// Writes the bare `what()` text, with neither prefix nor colour.
inline void LogException(const std::exception& exception) {
    if constexpr (kLogsMessages)
        Platform::Log::Write(Platform::Log::Level::Error, exception.what());
}

void LogInitialization(const auto& message) {
    Detail::Write<true>(Platform::Log::Level::Info, "blue", "", message);
}

// The topic begins with a space because `Write` joins it straight to the prefix, giving "[VORNIK]
// ANALYTICS".
void LogAnalytics(const auto& message) {
    Detail::Write<kLogsAnalytics>(Platform::Log::Level::Info, "white", " ANALYTICS", message);
}

void LogAnalytics2(const auto& message) {
    Detail::Write<kLogsAnalytics>(Platform::Log::Level::Info, "yellow", " ANALYTICS", message);
}

void LogAnalytics3(const auto& message) {
    Detail::Write<kLogsAnalytics>(Platform::Log::Level::Info, "purple", " APP SERVICES", message);
}

} // namespace VornikStudio::VLogger
