// The little expressions of a tour file (tests/playtest/tours/README.md): what a line expects of the playtest driver's
// answer, and the values put into a command. An expression reads the answer by query, as `currencies.money` or
// `objects[path="GrassField1"][0].position[0]`, names a value kept from an earlier answer as `$name`, and adds and
// subtracts; a few functions count, pick numbers out of text and find the nearest object.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

using TourValues = std::map<std::string, nlohmann::json, std::less<>>;

// A mistake in how a tour is written: the message says what was expected.
class TourSyntaxError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// An answer that lacks what an expression reads: the message names what is missing.
class TourValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TourExpression {
public:
    struct Node;

    static TourExpression Parse(std::string_view text);

    nlohmann::json Evaluate(const nlohmann::json& answer, const TourValues& values) const;
    const std::string& Text() const { return _text; }
    // Whether it reads the answer's `member` at its top, as `ok` or `error` do.
    bool Reads(std::string_view member) const;

private:
    std::shared_ptr<const Node> _root;
    std::string _text;
};

// What one line expects: `EXPRESSION OP EXPRESSION`, with OP one of = != < <= > >= has, or `EXPRESSION as NAME`,
// which keeps the value under NAME.
class TourCheck {
public:
    static TourCheck Parse(std::string_view text);
    // Checks written one after the other, parted by ';'.
    static std::vector<TourCheck> ParseAll(std::string_view text);

    // Keeps the value, or checks; throws TourValueError on failure, saying what was expected and what was answered.
    void Apply(const nlohmann::json& answer, TourValues& values) const;
    const TourExpression& Left() const { return _left; }

private:
    static TourCheck ParseWhole(std::string_view text);

    TourExpression _left;
    std::string _operator; // Or "as".
    TourExpression _right;
    std::string _name;
};

// `text` with each `{EXPRESSION}` replaced by its value, evaluated over no answer: numbers as written, text as is.
std::string Substitute(std::string_view text, const TourValues& values);

} // namespace Testing
