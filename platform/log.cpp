/*
 * Passes each line to the current sink, or to standard error with a prefix for its level; the sink
 * and the error count are shared by the whole process.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace Platform::Log {
namespace {

Sink currentSink;
int errorCount = 0;

std::string_view Prefix(Level level) {
    switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    case Level::Info: break;
    }
    return "";
}

} // namespace

void Write(Level level, std::string_view line) {
    // Counted before the sink is chosen, so a redirected error counts too.
    if (level == Level::Error)
        ++errorCount;
    if (currentSink)
        currentSink(level, line);
    else
        std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

Sink Redirect(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

int ErrorCount() {
    return errorCount;
}

} // namespace Platform::Log
