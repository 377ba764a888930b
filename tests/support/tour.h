// A tour: a land played through the playtest driver from a data file of commands, each with what its answer must
// hold (tests/playtest/tours/README.md describes the files). Read it, then play it on a folder of its own; a play
// that goes wrong says at which line, with which command, what was expected and what was answered.
#pragma once

#include "tests/support/tour_expression.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

struct TourLine {
    enum class Kind { Command, Restart, Repeat };

    Kind kind = Kind::Command;
    int number = 0;
    std::string text; // As written, for the messages.

    // A command: what to send, with `{EXPRESSION}` still in it, and what its answer must hold.
    std::string command;
    std::vector<TourCheck> checks;

    // A repeat: its lines are played again, with the `between` lines before each new round, until they all hold or
    // the rounds are spent; a `within` fails then, an `until` goes on.
    bool mustHold = true;
    int rounds = 1;
    std::vector<TourLine> lines;
    std::vector<TourLine> between;
};

class Tour {
public:
    // Throws TourSyntaxError naming the file and the line.
    static Tour Read(const std::filesystem::path& file);
    static Tour Parse(std::string_view text, std::string name);

    // Plays it with `folder` for its data and logs: empty when every line answered as expected, else what went
    // wrong, as "NAME:LINE: COMMAND: ...".
    std::string Play(const std::filesystem::path& folder) const;

private:
    std::string _name;
    std::vector<std::string> _options; // Of `start`, with the paths in them made absolute.
    std::vector<TourLine> _lines;
};

} // namespace Testing
