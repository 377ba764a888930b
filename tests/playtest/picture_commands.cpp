// The one command that draws.
#include "tests/playtest/commands.h"
#include "tests/playtest/session.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

void Shot(Session& session, const Arguments& arguments, Platform::Json& answer) {
    // The whole rest of the line is the file name, so it may hold spaces.
    if (arguments.rest.empty())
        throw CommandError("expected: shot FILE");
    const Session::Picture picture = session.Draw();
    // SavePng gets only the path, not the picture, so the drawing has to come first.
    session.SavePng(std::filesystem::path(arguments.rest));
    // Set after the save, so if that throws, none of these fields are filled in.
    answer["triangles"] = picture.stats.triangles;
    answer["drawCalls"] = picture.stats.drawCalls;
    answer["ms"] = picture.ms;
}

} // namespace

void AddPictureCommands(CommandTable& commands) {
    commands.emplace("shot", Shot);
}

} // namespace Playtest
