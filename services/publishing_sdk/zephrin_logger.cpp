#include "services/publishing_sdk/zephrin_logger.h"

#include "platform/log.h"
#include "services/publishing_sdk/zephrin_settings.h"

#include <fmt/format.h>

namespace ZephrinSDK::Core::ZephrinLogger {

namespace {

void Write(ZephrinLogType type, std::string_view message, std::string_view prefix) {
    using Platform::Log::Level;
    const Level level = type == ZephrinLogType::Error     ? Level::Error
                        : type == ZephrinLogType::Warning ? Level::Warning
                                                          : Level::Info;
    Platform::Log::Write(level, fmt::format("{} {}", AppendPrefix(prefix), message));
}

} // namespace

std::string AppendPrefix(std::string_view prefix) {
    return prefix.empty() ? std::string(LogPrefix) : fmt::format("{}<{}>", LogPrefix, prefix);
}

bool IsLoggingEnabled() {
    const ZephrinSettings* settings = ZephrinSettings::Instance();
    return settings && settings->logLevel == ZephrinLogLevel::Debug;
}

void Log(std::string_view message, std::string_view prefix) {
    if (IsLoggingEnabled())
        Write(ZephrinLogType::Info, message, prefix);
}

void LogWarning(std::string_view message, std::string_view prefix) {
    if (IsLoggingEnabled())
        Write(ZephrinLogType::Warning, message, prefix);
}

void LogError(std::string_view message, std::string_view prefix) {
    if (IsLoggingEnabled())
        Write(ZephrinLogType::Error, message, prefix);
}

void LogAlways(std::string_view message, ZephrinLogType type, std::string_view prefix) {
    Write(type, message, prefix);
}

void LogException(const std::exception& error) {
    if (!IsLoggingEnabled())
        return;
    LogError("Exception");
    Platform::Log::Error("{}", error.what());
}

std::string Mask(std::string_view secret) {
    if (secret.empty())
        return "";
    return fmt::format("<hidden, {} characters>", secret.size());
}

} // namespace ZephrinSDK::Core::ZephrinLogger
