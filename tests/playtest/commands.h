// The playtest commands, one line each: a name, then its arguments. A command answers with the members that it adds
// to {"ok":true}, or throws CommandError. Each family of commands lives in its own file and adds itself here.
#pragma once

#include "platform/json.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

class Session;

// The words after the command's name; `rest` is all of them as typed, for `type TEXT`.
struct Arguments {
    std::string_view rest;
    std::vector<std::string_view> words;

    // Throws CommandError naming the command's usage unless there are `count` words.
    void Expect(std::size_t count, std::string_view usage) const;
    double Number(std::size_t index) const;
    // Two numbers make a point; one word is an object's path.
    bool IsPoint() const;
};

using Command = std::function<void(Session&, const Arguments&, Platform::Json& answer)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

void AddTimeCommands(CommandTable& commands);    // wait, ready, pause, resume, clock, autoplay, stats
void AddPlayerCommands(CommandTable& commands);  // stick, walk, tap, drag, touch, lift, type
void AddInspectCommands(CommandTable& commands); // find, census, get, texts, state, saved, sounds
void AddPictureCommands(CommandTable& commands); // shot
void AddDiskCommands(CommandTable& commands);    // disk
void AddTesterCommands(CommandTable& commands);  // travel, give
void AddVipCommands(CommandTable& commands);     // vip

// Runs one line: {"ok":true,...} or {"ok":false,"error":"..."}. Nothing for a blank line or a "#" comment.
std::optional<Platform::Json> Answer(Session& session, const CommandTable& commands, std::string_view line);

} // namespace Playtest
