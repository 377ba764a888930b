/*
 * Takes the place of the log's sink for as long as a capture lives, then puts the former sink
 * back. Nested captures must therefore end in the reverse order of their making.
 */
#include "tests/support/log_capture.h"

#include <algorithm>

namespace Testing {

LogCapture::LogCapture(Options options) {
    _previous = Platform::Log::Redirect([this, options](Platform::Log::Level level, std::string_view line) {
        if (level >= options.least)
            lines.emplace_back(level, line);
        // Not tied to `least`, which limits only what is kept here: the outer sink gets quieter
        // lines too.
        if (options.passOn && _previous)
            _previous(level, line);
    });
}

LogCapture::~LogCapture() {
    Platform::Log::Redirect(std::move(_previous));
}

std::vector<std::string> LogCapture::Take(Platform::Log::Level level) {
    std::vector<std::string> taken;
    std::erase_if(lines, [&](Line& line) {
        if (line.first != level)
            return false;
        // The text is moved out just before its line is erased; lines of other levels stay for a
        // later Take.
        taken.push_back(std::move(line.second));
        return true;
    });
    return taken;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    for (const auto& [level, text] : lines)
        texts.push_back(text);
    return texts;
}

} // namespace Testing
