// Keeps the lines that the program logs while it lives, for a test that expects some of them.
// Captures nest: with `passOn`, each line also goes to the sink that was there before, so that an outer capture (a
// test world that fails on any error nobody expected) still sees it.
//
//     Testing::LogCapture log({.least = Platform::Log::Level::Warning});
//     ...
//     EXPECT_THAT(log.Take(Platform::Log::Level::Warning), Contains(HasSubstr("damaged")));
#pragma once

#include "platform/log.h"

#include <string>
#include <utility>
#include <vector>

namespace Testing {

class LogCapture {
public:
    struct Options {
        Platform::Log::Level least = Platform::Log::Level::Info; // Quieter lines are not kept.
        bool passOn = false;
    };
    using Line = std::pair<Platform::Log::Level, std::string>;

    LogCapture() : LogCapture(Options{}) {}
    explicit LogCapture(Options options);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    // The kept lines of exactly `level`, which leave the capture.
    std::vector<std::string> Take(Platform::Log::Level level);
    // The text of every line kept.
    std::vector<std::string> Texts() const;

    std::vector<Line> lines;

private:
    Platform::Log::Sink _previous;
};

} // namespace Testing
