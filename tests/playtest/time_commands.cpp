// Commands that let time pass, or move the app in and out of the background.
#include "engine/scene/scenes.h"
#include "tests/playtest/autoplay.h"
#include "tests/playtest/commands.h"
#include "tests/playtest/session.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Playtest {
namespace {

constexpr double kReadyTimeoutSeconds = 60;

// The single argument of a timed command. The count is checked before the number is read, so there
// is a word 0 to read. S may be 0; a negative one is refused with the caller's own usage text.
double Seconds(const Arguments& arguments, std::string_view usage) {
    arguments.Expect(1, usage);
    const double seconds = arguments.Number(0);
    if (seconds < 0)
        throw CommandError(fmt::format("expected: {}, with S at least 0", usage));
    return seconds;
}

// The resident set of the process, from the kernel's own account.
double ResidentMegabytes() {
    // A line such as "VmRSS: 204800 kB" loses its six-character label; stod then skips the blanks
    // and stops at the unit, and 204800 / 1024 gives 200.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    // Reached when the file cannot be opened or has no such line, so 0 means that the size is
    // unknown.
    return 0;
}

void Wait(Session& session, const Arguments& arguments, Platform::Json&) {
    session.Run(Seconds(arguments, "wait S"));
}

void Ready(Session& session, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(0, "ready");
    App::GameApp& game = session.Game();
    // Asked before the wait, so that a start scene that failed to load is reported at once and not
    // after 60 seconds.
    if (!game.HasStartScene())
        throw CommandError("the start scene did not load: see the log");
    // Run gives back a length of time whether the game became playable or the time ran out, so the
    // question is put again below.
    const double seconds = session.Run(kReadyTimeoutSeconds, [&game] { return game.IsPlayable(); });
    if (!game.IsPlayable())
        throw CommandError(fmt::format("nothing was playable after {} s", kReadyTimeoutSeconds));
    answer["seconds"] = seconds;
}

void Pause(Session& session, const Arguments& arguments, Platform::Json&) {
    arguments.Expect(0, "pause");
    session.SetInBackground(true);
}

void Resume(Session& session, const Arguments& arguments, Platform::Json&) {
    arguments.Expect(0, "resume");
    session.SetInBackground(false);
    // One frame runs in the foreground before the command answers; `pause` runs none.
    session.StepFrame();
}

void JumpClock(Session& session, const Arguments& arguments, Platform::Json&) {
    arguments.Expect(1, "clock S");
    session.JumpClock(arguments.Number(0));
}

// `autoplay S` plays the land it is in; `autoplay S road` follows the road on through the lands the game takes it to.
void RunAutoplay(Session& session, const Arguments& arguments, Platform::Json& answer) {
    constexpr std::string_view kUsage = "autoplay S [road]";
    // Only this exact second word is cut off: "60 road" leaves "60" for Seconds, while "60 fast"
    // stays two words and fails the count there.
    const bool isOnTheRoad = arguments.words.size() == 2 && arguments.words[1] == "road";
    Arguments time = arguments;
    if (isOnTheRoad)
        time.words.pop_back();
    const double seconds = Seconds(time, kUsage);
    if (session.IsInBackground())
        throw CommandError("the app is in the background: resume it first");
    const AutoplayResult result = Playtest::Autoplay(session, seconds, isOnTheRoad);
    answer["seconds"] = result.seconds;
    answer["finished"] = result.isFinished;
    // Each list starts as an empty array, so a run without purchases still answers with the key
    // and [].
    answer["purchases"] = Platform::Json::array();
    for (const Purchase& purchase : result.purchases)
        answer["purchases"].push_back({{"id", purchase.id}, {"time", purchase.time}});
    // Null when there was no first sale; the optional is read only when it holds a value.
    answer["firstSale"] = result.firstSale ? Platform::Json(*result.firstSale) : Platform::Json();
    answer["upgrades"] = Platform::Json::array();
    for (const UpgradePurchase& upgrade : result.upgrades)
        answer["upgrades"].push_back({{"line", upgrade.line}, {"level", upgrade.level}, {"time", upgrade.time}});
    answer["arrivals"] = Platform::Json::array();
    for (const Arrival& arrival : result.arrivals)
        answer["arrivals"].push_back(
            {{"land", arrival.land},
             {"time", arrival.time},
             {"money", arrival.money},
             {"diamonds", arrival.diamonds},
             {"firstSale", arrival.firstSale ? Platform::Json(*arrival.firstSale) : Platform::Json()}});
}

void Stats(Session& session, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(0, "stats");
    // The frame figures and the errors come from the session's record, while the object count and
    // the memory are taken at the moment of the command.
    const Session::FrameStats stats = session.TakeStats();
    answer["frames"] = stats.frames;
    answer["stepMsMedian"] = stats.stepMsMedian;
    answer["stepMsP99"] = stats.stepMsP99;
    answer["objects"] = Engine::ObjectCount();
    answer["errors"] = stats.errors;
    answer["rssMb"] = ResidentMegabytes();
}

} // namespace

void AddTimeCommands(CommandTable& commands) {
    commands.emplace("wait", Wait);
    commands.emplace("ready", Ready);
    commands.emplace("pause", Pause);
    commands.emplace("resume", Resume);
    commands.emplace("clock", JumpClock);
    commands.emplace("autoplay", RunAutoplay);
    commands.emplace("stats", Stats);
}

} // namespace Playtest
