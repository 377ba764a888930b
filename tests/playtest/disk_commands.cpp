// The disk's trouble, on demand: a full disk, and a write held halfway so that a test can end the process inside a
// save.
#include "platform/files.h"
#include "tests/playtest/commands.h"
#include "tests/playtest/session.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace Playtest {
namespace {

constexpr std::string_view kUsage = "disk full, disk ok or disk hold N";

// Never returns: only the end of the process ends the write.
[[noreturn]] void HoldForever(std::string_view path) {
    // Straight to the stream, unbuffered, so that the test that waits for it sees it at once.
    std::cerr << "playtest: holding the write of " << path << std::endl;
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

void Disk(Session& session, const Arguments& arguments, Platform::Json&) {
    auto& folder = session.Host().Get<Platform::DataFolder>();
    const std::string_view mode = arguments.words.empty() ? "" : arguments.words[0];
    if (mode == "ok" && arguments.words.size() == 1)
        folder.SetWriteHook({});
    else if (mode == "full" && arguments.words.size() == 1)
        folder.SetWriteHook([](std::string_view path) {
            throw Platform::FileError(fmt::format("cannot write {}: No space left on device", path));
        });
    else if (mode == "hold" && arguments.words.size() == 2) {
        const double count = arguments.Number(1);
        if (count < 1)
            throw CommandError(fmt::format("expected: {}, with N at least 1", kUsage));
        // The Nth write from now on.
        folder.SetWriteHook([left = static_cast<long>(count)](std::string_view path) mutable {
            if (--left == 0)
                HoldForever(path);
        });
    } else
        throw CommandError(fmt::format("expected: {}", kUsage));
}

} // namespace

void AddDiskCommands(CommandTable& commands) {
    commands.emplace("disk", Disk);
}

} // namespace Playtest
