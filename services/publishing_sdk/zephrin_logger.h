// The SDK's log: lines begin "[ZephrinSDK]", then "<Prefix>" when one is given, a blank and the message.
// They are written only at the Debug level, warnings included; LogAlways ignores the level.
// Only faults of the program go out as errors: a server or a file that lets the SDK down is a warning.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace ZephrinSDK::Core {

enum class ZephrinLogType { Info, Warning, Error };

namespace ZephrinLogger {

inline constexpr std::string_view LogPrefix = "[ZephrinSDK]";

std::string AppendPrefix(std::string_view prefix);
bool IsLoggingEnabled();

void Log(std::string_view message, std::string_view prefix = {});
void LogWarning(std::string_view message, std::string_view prefix = {});
void LogError(std::string_view message, std::string_view prefix = {});
void LogAlways(std::string_view message, ZephrinLogType type, std::string_view prefix = {});
void LogException(const std::exception& error);

// For values that must not reach a log whole (tokens, advertising ids): only its length.
std::string Mask(std::string_view secret);

} // namespace ZephrinLogger

} // namespace ZephrinSDK::Core
