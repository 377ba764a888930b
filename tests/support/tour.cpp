#include "tests/support/tour.h"

#include "tests/support/playtest_answers.h"
#include "tests/support/playtest_process.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <utility>

namespace Testing {

using nlohmann::json;

namespace {

// Between the rounds of a repeat counted in seconds, unless it names its own pace.
constexpr std::string_view kDefaultPace = "wait 0.5";
// The most rounds a repeat may ask for: beyond that a tour waits for something that does not come.
constexpr double kMostRounds = 10'000;

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The lines of a tour file as they are read, with their numbers.
class Reader {
public:
    Reader(std::string_view text, std::string name) : _name(std::move(name)) {
        std::size_t number = 0;
        for (std::size_t start = 0; start <= text.size(); ++number) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view line = Trim(text.substr(start, end - start));
            if (!line.empty() && !line.starts_with('#'))
                _lines.emplace_back(static_cast<int>(number + 1), std::string(line));
            start = end + 1;
        }
    }

    // Lines up to the `end` or `between` of the repeat or block (`what`) on line `opener`, or to the end of the file
    // when it is 0; `closer` says which ended them.
    std::vector<TourLine> Lines(int opener, std::string* closer = nullptr, std::string_view what = "repeat") {
        std::vector<TourLine> lines;
        while (_at < _lines.size()) {
            const auto& [number, text] = _lines[_at++];
            if (text == "end" || text == "between") {
                if (opener == 0)
                    Fail(number, fmt::format("a \"{}\" outside a repeat", text));
                if (closer)
                    *closer = text;
                return lines;
            }
            if (text.starts_with("define ")) {
                Define(number, text);
                continue;
            }
            if (text.starts_with("play ")) {
                const std::vector<TourLine>& block = Block(number, text);
                lines.insert(lines.end(), block.begin(), block.end());
                continue;
            }
            lines.push_back(Line(number, text));
        }
        if (opener != 0)
            Fail(opener, fmt::format("this {} has no \"end\"", what));
        return lines;
    }

    [[noreturn]] void Fail(int number, std::string_view what) const {
        throw TourSyntaxError(fmt::format("{}:{}: {}", _name, number, what));
    }

private:
    TourLine Line(int number, const std::string& text) {
        try {
            if (text == "restart") {
                // A round that failed would be played again on a game that the restart may have left closed.
                if (_depth > 0)
                    Fail(number, "a restart cannot be inside a repeat or a block");
                return {.kind = TourLine::Kind::Restart, .number = number, .text = text};
            }
            if (text.starts_with("within ") || text.starts_with("until "))
                return Repeat(number, text);
            TourLine line{.number = number, .text = text};
            const std::size_t arrow = text.find(" => ");
            line.command = std::string(Trim(text.substr(0, arrow)));
            if (arrow != std::string::npos)
                line.checks = TourCheck::ParseAll(text.substr(arrow + 4));
            return line;
        } catch (const TourSyntaxError& error) {
            if (std::string_view(error.what()).starts_with(_name + ":"))
                throw;
            Fail(number, error.what());
        }
    }

    // A block is read once where it is defined and copied wherever it is played, so that it is checked as it is
    // written, and a restart in it is refused as in a repeat.
    void Define(int number, const std::string& text) {
        const std::string name(Trim(text.substr(std::string_view("define ").size())));
        if (name.empty() || name.find(' ') != std::string::npos)
            Fail(number, "expected: define NAME, with a name of one word");
        if (_depth > 0)
            Fail(number, "a block is defined outside every repeat and block");
        if (_blocks.contains(name))
            Fail(number, fmt::format("the block \"{}\" is defined twice", name));
        ++_depth;
        std::string closer;
        std::vector<TourLine> block = Lines(number, &closer, "block");
        --_depth;
        if (closer != "end")
            Fail(number, "a block ends with \"end\" and has no \"between\"");
        _blocks.emplace(name, std::move(block));
    }

    const std::vector<TourLine>& Block(int number, const std::string& text) const {
        const std::string name(Trim(text.substr(std::string_view("play ").size())));
        const auto block = _blocks.find(name);
        if (block == _blocks.end())
            Fail(number, fmt::format("no block \"{}\" is defined above", name));
        return block->second;
    }

    TourLine Repeat(int number, const std::string& text) {
        static const std::regex kHeader(R"(^(within|until) ([0-9]+(?:\.[0-9]+)?) (s|tries)(?: by (.+?))?(?:: (.*))?$)");
        std::smatch parts;
        if (!std::regex_match(text, parts, kHeader))
            Fail(number, "expected: within N s, within N tries, until N s or until N tries, then \"by COMMAND\" "
                         "for its pace if it has one, then \": LINE\", or the lines of a block and \"end\"");
        TourLine repeat{.kind = TourLine::Kind::Repeat, .number = number, .text = text};
        repeat.mustHold = parts[1] == "within";
        const bool isTimed = parts[3] == "s";
        const std::string pace = parts[4].matched ? std::string(Trim(parts[4].str()))
                                 : isTimed        ? std::string(kDefaultPace)
                                                  : "";
        if (!pace.empty())
            repeat.between.push_back(Line(number, pace));
        // A mistake ends the whole reading, so the count need not survive one.
        ++_depth;
        if (parts[5].matched) {
            repeat.lines.push_back(Line(number, std::string(Trim(parts[5].str()))));
        } else {
            std::string closer;
            repeat.lines = Lines(number, &closer);
            if (closer == "between") {
                if (!repeat.between.empty())
                    Fail(number, "a repeat has its pace by \"by COMMAND\" or by \"between\", not both");
                repeat.between = Lines(number, &closer);
                if (closer != "end")
                    Fail(number, "a repeat has one \"between\"");
            }
        }
        --_depth;
        double rounds = std::stod(parts[2].str());
        if (isTimed) {
            // Each round after the first waits for the pace, whose last word is its seconds.
            const std::size_t space = pace.rfind(' ');
            const double seconds = space == std::string::npos ? 0 : std::atof(pace.c_str() + space + 1);
            if (seconds <= 0)
                Fail(number, fmt::format("a repeat counted in seconds needs a pace that ends in its seconds, as "
                                         "\"by wait 0.5\", not \"{}\"",
                                         pace));
            rounds = std::floor(rounds / seconds + 1e-9) + 1;
        }
        if (rounds < 1 || rounds > kMostRounds)
            Fail(number, fmt::format("a repeat has from 1 to {} rounds, not {}", kMostRounds, rounds));
        repeat.rounds = static_cast<int>(rounds);
        return repeat;
    }

    std::string _name;
    std::vector<std::pair<int, std::string>> _lines;
    std::size_t _at = 0;
    int _depth = 0; // Of the repeats and blocks around the line being read.
    std::map<std::string, std::vector<TourLine>, std::less<>> _blocks;
};

// What went wrong, already worded with its file and line.
struct TourFailure {
    std::string message;
};

std::string Shown(const json& answer) {
    std::string shown = answer.dump();
    constexpr std::size_t kLongest = 400;
    return shown.size() > kLongest ? shown.substr(0, kLongest) + "..." : shown;
}

// One play of a tour: the driver, started and restarted on one data folder, and the values that lines keep.
class TourPlay {
public:
    TourPlay(std::string name, std::vector<std::string> options, std::filesystem::path folder)
        : _name(std::move(name)), _options(std::move(options)), _folder(std::move(folder)) {
        _options.insert(_options.begin(), {"--data-dir", (_folder / "data").string()});
    }

    void Start() { _game.emplace(_options, _folder / fmt::format("log{}", ++_runs)); }

    // A run in which the tour expected a refusal ends with status 1, but must still have logged no error.
    void Close(int number) {
        const int status = _game->Finish();
        const std::vector<std::string> errors = _game->LoggedErrors();
        _game.reset();
        const bool isRefusalKnown = std::exchange(_hasExpectedRefusal, false) && status == 1 && errors.empty();
        if (status != 0 && !isRefusalKnown)
            throw TourFailure{fmt::format("{}:{}: the game ended with status {}; it logged: {}", _name, number, status,
                                          errors.empty() ? "no error" : fmt::format("{}", fmt::join(errors, " | ")))};
    }

    void Play(const std::vector<TourLine>& lines) {
        for (const TourLine& line : lines)
            Play(line);
    }

private:
    void Play(const TourLine& line) {
        switch (line.kind) {
        case TourLine::Kind::Restart:
            Close(line.number);
            Start();
            return;
        case TourLine::Kind::Command: return Ask(line);
        case TourLine::Kind::Repeat: return Repeat(line);
        }
    }

    [[noreturn]] void Fail(const TourLine& line, std::string_view command, std::string_view what) const {
        throw TourFailure{fmt::format("{}:{}: {}: {}", _name, line.number, command, what)};
    }

    void Ask(const TourLine& line) {
        std::string command;
        try {
            command = Substitute(line.command, _values);
        } catch (const std::exception& error) {
            Fail(line, line.command, error.what());
        }
        const json answer = _game->Ask(command);
        // A line that reads "ok" or "error" expects what it says; any other expects the command to be done.
        const bool isAboutRefusal = std::ranges::any_of(line.checks, [](const TourCheck& check) {
            return check.Left().Reads("ok") || check.Left().Reads("error");
        });
        if (!isAboutRefusal && !answer.value("ok", false))
            Fail(line, command, fmt::format("expected it to be done, but it answered {}", Shown(answer)));
        _hasExpectedRefusal |= !answer.value("ok", false);
        for (const TourCheck& check : line.checks) {
            try {
                check.Apply(answer, _values);
            } catch (const std::exception& error) {
                Fail(line, command, fmt::format("{}; it answered {}", error.what(), Shown(answer)));
            }
        }
    }

    void Repeat(const TourLine& repeat) {
        std::string last;
        for (int round = 1; round <= repeat.rounds; ++round) {
            try {
                Play(repeat.lines);
                return;
            } catch (const TourFailure& failure) {
                last = failure.message;
            }
            if (round < repeat.rounds)
                Play(repeat.between);
        }
        if (repeat.mustHold)
            Fail(repeat, repeat.text, fmt::format("still not so after {} rounds; the last: {}", repeat.rounds, last));
    }

    std::string _name;
    std::vector<std::string> _options;
    std::filesystem::path _folder;
    std::optional<PlaytestProcess> _game;
    TourValues _values;
    int _runs = 0;
    bool _hasExpectedRefusal = false;
};

} // namespace

Tour Tour::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw TourSyntaxError(fmt::format("{}: cannot be read", file.string()));
    std::stringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.filename().string());
}

Tour Tour::Parse(std::string_view text, std::string name) {
    Tour tour;
    tour._name = std::move(name);
    Reader reader(text, tour._name);
    tour._lines = reader.Lines(0);
    const auto isStart = [](const TourLine& line) {
        return line.kind == TourLine::Kind::Command && line.checks.empty() &&
               (line.command == "start" || line.command.starts_with("start "));
    };
    if (tour._lines.empty() || !isStart(tour._lines.front()))
        reader.Fail(tour._lines.empty() ? 1 : tour._lines.front().number,
                    "a tour begins with \"start\" and the driver's options, as \"start --seed 1\"");
    // The game's own content comes first; the folders that the tour names, relative to the source tree, lie over it.
    tour._options = {"--content", (kSourceFolder / "content").string()};
    std::istringstream words(tour._lines.front().command.substr(5));
    bool isPath = false;
    for (std::string word; words >> word; isPath = word == "--content" || word == "--remote")
        tour._options.push_back(isPath ? (kSourceFolder / word).string() : word);
    tour._lines.erase(tour._lines.begin());
    return tour;
}

std::string Tour::Play(const std::filesystem::path& folder) const {
    TourPlay play(_name, _options, folder);
    try {
        play.Start();
        play.Play(_lines);
        play.Close(_lines.empty() ? 1 : _lines.back().number);
    } catch (const TourFailure& failure) {
        return failure.message;
    }
    return "";
}

} // namespace Testing
