/*
 * Parses the expressions and checks of a tour into trees, and evaluates them against one JSON
 * answer and the values that earlier lines kept. Checks are cut at semicolons, then at their
 * operator, and each side goes through a recursive parser in which a sum is made of terms.
 * Evaluation walks the finished tree without changing it, so a check can be applied again to a new
 * answer. The map of kept values is the shared state: an "as" check writes it and later checks and
 * substitutions read it, so order matters. Malformed text raises TourSyntaxError; a missing or
 * unfitting value raises TourValueError.
 */
#include "tests/support/tour_expression.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <regex>
#include <variant>
#include <vector>

namespace Testing {

using nlohmann::json;

namespace {

// One step of a query into an answer: a member, an element, or the elements whose `key` is, or begins with, `value`.
struct Member {
    std::string name;
};
struct Element {
    std::size_t index = 0;
};
// Written [key=value] for equality or [key^="text"] for a prefix.
struct Filter {
    std::string key;
    bool isPrefix = false;
    json value;
};
using QueryStep = std::variant<Member, Element, Filter>;

} // namespace

// The kind decides which fields are filled. In a Query an empty name means that it reads the
// answer; this is unambiguous because the parser refuses an empty name after "$". In a Sum, signs
// is one shorter than arguments.
struct TourExpression::Node {
    enum class Kind { Literal, Value, Query, Call, Sum };
    Kind kind = Kind::Literal;
    json literal;                                       // Literal
    std::string name;                                   // Value, Call, and Query into a kept value
    std::vector<QueryStep> steps;                       // Query
    std::vector<std::shared_ptr<const Node>> arguments; // Call, Sum
    std::vector<char> signs;                            // Sum: '+' or '-' before each argument but the first
};

namespace {

using Node = TourExpression::Node;
using NodePointer = std::shared_ptr<const Node>;

// The cast matters: isalnum is undefined for negative values, which a plain char can hold for
// bytes beyond ASCII.
bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A reader of one expression's text, left to right.
class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    // Text left after a complete sum is an error, so "1 2" is refused instead of being read as 1.
    // The nodes own copies of their names and values, so the tree does not depend on the parser's
    // view of the text.
    NodePointer Whole() {
        NodePointer node = Sum();
        Skip();
        if (_at < _text.size())
            Fail(fmt::format("did not expect \"{}\"", _text.substr(_at)));
        return node;
    }

private:
    NodePointer Sum() {
        NodePointer first = Term();
        Skip();
        // A lone term is returned as it is, without a Sum around it. Evaluating a Sum demands
        // numbers, so wrapping would make texts, lists and booleans unusable, and would hide a
        // query from Reads.
        if (_at >= _text.size() || (_text[_at] != '+' && _text[_at] != '-'))
            return first;
        auto sum = std::make_shared<Node>(Node{.kind = Node::Kind::Sum});
        sum->arguments.push_back(first);
        while (_at < _text.size() && (_text[_at] == '+' || _text[_at] == '-')) {
            // The sign at index i belongs to the argument at i + 1: "5 - 2 + 1" gives arguments 5,
            // 2, 1 and signs -, +.
            sum->signs.push_back(_text[_at++]);
            sum->arguments.push_back(Term());
            Skip();
        }
        return sum;
    }

    NodePointer Term() {
        Skip();
        if (_at >= _text.size())
            Fail("expected a value");
        const char c = _text[_at];
        // A leading minus belongs to a literal only, so "-3" is accepted but "-$x" is not; "0 -
        // $x" negates a kept value.
        if (c == '"' || c == '[' || c == '-' || std::isdigit(static_cast<unsigned char>(c)))
            return std::make_shared<Node>(Node{.literal = Literal()});
        if (c == '$') {
            ++_at;
            std::string name = Name();
            // A query into a kept value is made only when a step follows at once, so that its list
            // of steps is never empty. A bare "$name" becomes a Value node.
            if (_at < _text.size() && (_text[_at] == '.' || _text[_at] == '['))
                return Query(std::move(name), true);
            return std::make_shared<Node>(Node{.kind = Node::Kind::Value, .name = std::move(name)});
        }
        std::string name = Name();
        if (name == "true" || name == "false" || name == "null")
            return std::make_shared<Node>(Node{.literal = json::parse(name)});
        // No space is skipped before the parenthesis, so "count (x)" is not a call: it reads as
        // the member count, and Whole then refuses the rest.
        if (_at < _text.size() && _text[_at] == '(')
            return Call(std::move(name));
        return Query(std::move(name));
    }

    NodePointer Call(std::string name) {
        auto call = std::make_shared<Node>(Node{.kind = Node::Kind::Call, .name = std::move(name)});
        ++_at;
        for (;;) {
            // The argument is read before any ")" is looked for, so an empty "count()" is a syntax
            // error. Arguments can themselves be sums or calls.
            call->arguments.push_back(Sum());
            Skip();
            if (Next(')'))
                return call;
            if (!Next(','))
                Fail(fmt::format("expected \",\" or \")\" in {}()", call->name));
        }
    }

    // Into the answer from its member `first`, or into the kept value of that name.
    NodePointer Query(std::string first, bool isOfValue = false) {
        auto query = std::make_shared<Node>(Node{.kind = Node::Kind::Query});
        if (isOfValue)
            query->name = std::move(first);
        else
            query->steps.emplace_back(Member{std::move(first)});
        // Steps must follow each other without spaces, since a space ends the query; spaces are
        // allowed just inside the brackets. For example, list[id=2].x becomes Member list, Filter
        // id = 2, Member x.
        while (_at < _text.size()) {
            if (Next('.')) {
                query->steps.emplace_back(Member{Name()});
            } else if (Next('[')) {
                Skip();
                // The first character decides: a digit means an index, anything else the key of a
                // filter. A key that starts with a digit therefore cannot be filtered on.
                if (_at < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_at]))) {
                    query->steps.emplace_back(Element{static_cast<std::size_t>(Literal().get<double>())});
                } else {
                    Filter filter{.key = Name()};
                    filter.isPrefix = Next('^');
                    if (!Next('='))
                        Fail("expected \"=\" or \"^=\" after the key of a filter");
                    filter.value = Literal();
                    query->steps.emplace_back(std::move(filter));
                }
                Skip();
                if (!Next(']'))
                    Fail("expected \"]\"");
            } else {
                break;
            }
        }
        return query;
    }

    // A number, a "text" or a JSON array, as JSON writes them.
    json Literal() {
        Skip();
        const std::size_t start = _at;
        if (_at < _text.size() && _text[_at] == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the text.
            for (++_at; _at < _text.size() && _text[_at] != '"'; ++_at)
                _at += _text[_at] == '\\';
            ++_at;
        } else if (_at < _text.size() && _text[_at] == '[') {
            for (int depth = 0; _at < _text.size(); ++_at) {
                depth += _text[_at] == '[';
                if (_text[_at] == ']' && --depth == 0)
                    break;
            }
            ++_at;
        } else {
            // A sign only leads a number or follows its exponent, so that "2-1" is a sum.
            _at += _text[_at] == '-';
            // Letters are taken along with the digits, so "12abc" is refused as one bad literal.
            // In "1e-3" the minus is kept because it follows the e.
            while (_at < _text.size() &&
                   (std::isalnum(static_cast<unsigned char>(_text[_at])) || _text[_at] == '.' ||
                    ((_text[_at] == '-' || _text[_at] == '+') && (_text[_at - 1] == 'e' || _text[_at - 1] == 'E'))))
                ++_at;
        }
        // An unclosed quote or bracket leaves the position beyond the end. The length is clamped
        // here, and the JSON parser then rejects the unfinished piece.
        const std::string_view written = _text.substr(start, std::min(_at, _text.size()) - start);
        // With exceptions turned off, bad JSON comes back as a discarded value, which lets the
        // error be reported as a TourSyntaxError with the expression's text.
        json value = json::parse(written, nullptr, false);
        if (value.is_discarded())
            Fail(fmt::format("\"{}\" is not a number, a \"text\" or a [list]", written));
        return value;
    }

    std::string Name() {
        const std::size_t start = _at;
        while (_at < _text.size() && IsNameCharacter(_text[_at]))
            ++_at;
        if (_at == start)
            Fail(_at < _text.size() ? fmt::format("did not expect \"{}\"", _text.substr(_at)) : "expected a name");
        return std::string(_text.substr(start, _at - start));
    }

    bool Next(char c) {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }

    void Skip() {
        while (_at < _text.size() && _text[_at] == ' ')
            ++_at;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw TourSyntaxError(fmt::format("in \"{}\": {}", _text, what));
    }

    std::string_view _text;
    std::size_t _at = 0;
};

// A whole number reads as one in the messages: 21, not 21.0.
json Figure(double value) {
    constexpr double kLargestWhole = 1e15;
    // The bound also keeps the cast valid: infinities and huge values stay doubles, and below it a
    // double holds whole numbers exactly.
    if (value == std::trunc(value) && std::abs(value) < kLargestWhole)
        return static_cast<std::int64_t>(value);
    return value;
}

double NumberOf(const json& value, std::string_view what) {
    // Nothing is converted here: the text "3" is refused, and a tour has to write number() around
    // it.
    if (!value.is_number())
        throw TourValueError(fmt::format("{} is {}, not a number", what, value.dump()));
    return value.get<double>();
}

// The first number written in a text, as "$1,250" gives 1250 and "Level 3" 3.
json NumberIn(const json& value) {
    if (value.is_number())
        return value;
    if (!value.is_string())
        throw TourValueError(fmt::format("number() takes a number or a text, not {}", value.dump()));
    std::string digits = value.get<std::string>();
    // Without this the match in "$1,250" would stop at the comma and give 1.
    std::erase(digits, ',');
    static const std::regex kNumber(R"(-?\d+(\.\d+)?)");
    std::smatch found;
    if (!std::regex_search(digits, found, kNumber))
        throw TourValueError(fmt::format("there is no number in {}", value.dump()));
    return json::parse(found.str());
}

// The path of the object nearest on the ground to `position`, of a `find` answer's objects.
json Nearest(const json& objects, const json& position) {
    std::string nearest;
    double shortest = std::numeric_limits<double>::max();
    for (const json& object : objects) {
        const double dx = NumberOf(object.at("position")[0], "x") - NumberOf(position[0], "x");
        const double dz = NumberOf(object.at("position")[2], "z") - NumberOf(position[2], "z");
        // Squared distances order the same way as distances, so no root is needed. The strict
        // comparison keeps the first of several equally near objects.
        if (dx * dx + dz * dz < shortest) {
            shortest = dx * dx + dz * dz;
            nearest = object.at("path");
        }
    }
    if (nearest.empty())
        throw TourValueError("nearest() was given no objects");
    return nearest;
}

// Declared ahead because CallFunction and Evaluate call each other.
json Evaluate(const Node& node, const json& answer, const TourValues& values);

json CallFunction(const Node& call, const json& answer, const TourValues& values) {
    std::vector<json> arguments;
    for (const NodePointer& argument : call.arguments)
        arguments.push_back(Evaluate(*argument, answer, values));
    // The number of arguments and the function's name are checked on evaluation, not while
    // parsing, so a mistake in either shows up when the line is played.
    const auto expect = [&](std::size_t count) {
        if (arguments.size() != count)
            throw TourSyntaxError(fmt::format("{}() takes {} values, not {}", call.name, count, arguments.size()));
    };
    if (call.name == "count") {
        expect(1);
        if (!arguments[0].is_array() && !arguments[0].is_object())
            throw TourValueError(fmt::format("count() takes a list, not {}", arguments[0].dump()));
        // For an object this is the number of its members.
        return arguments[0].size();
    }
    if (call.name == "number") {
        expect(1);
        return NumberIn(arguments[0]);
    }
    if (call.name == "min") {
        expect(2);
        return Figure(
            std::min(NumberOf(arguments[0], "min()'s first value"), NumberOf(arguments[1], "min()'s second value")));
    }
    if (call.name == "nearest") {
        expect(2);
        return Nearest(arguments[0], arguments[1]);
    }
    throw TourSyntaxError(
        fmt::format("there is no function {}(): there are count, number, min and nearest", call.name));
}

json RunQuery(const Node& query, const json& start) {
    const json* at = &start;
    // The path walked so far, for the messages. It is empty only before the first step into the
    // answer, which is why a missing first member has its own wording.
    std::string read = query.name.empty() ? "" : "$" + query.name;
    // Holds the result of the latest filter, since the pointer needs something that outlives the
    // step to point to.
    json filtered;
    for (const QueryStep& step : query.steps) {
        if (const auto* member = std::get_if<Member>(&step)) {
            if (!at->is_object() || !at->contains(member->name))
                throw TourValueError(read.empty() ? fmt::format("the answer has no \"{}\"", member->name)
                                                  : fmt::format("{} has no \"{}\"", read, member->name));
            at = &at->at(member->name);
            read += (read.empty() ? "" : ".") + member->name;
        } else if (const auto* element = std::get_if<Element>(&step)) {
            if (!at->is_array() || element->index >= at->size())
                throw TourValueError(fmt::format("{} has no element {}", read, element->index));
            at = &at->at(element->index);
            read += fmt::format("[{}]", element->index);
        } else {
            const Filter& filter = std::get<Filter>(step);
            if (!at->is_array())
                throw TourValueError(fmt::format("{} is not a list to filter", read));
            // Collected apart from filtered, because after an earlier filter the list being read
            // may lie inside filtered itself. It is replaced only once the loop is done.
            json kept = json::array();
            for (const json& each : *at) {
                // Elements that are not objects or lack the key are left out without an error. If
                // none match, the result is an empty list: count() gives 0, while a following [0]
                // fails.
                const json* key = each.is_object() && each.contains(filter.key) ? &each.at(filter.key) : nullptr;
                const bool matches =
                    key && (filter.isPrefix ? key->is_string() && filter.value.is_string() &&
                                                  key->get<std::string>().starts_with(filter.value.get<std::string>())
                                            : *key == filter.value);
                if (matches)
                    kept.push_back(each);
            }
            filtered = std::move(kept);
            at = &filtered;
            read += fmt::format("[{}{}={}]", filter.key, filter.isPrefix ? "^" : "", filter.value.dump());
        }
    }
    // Returned as a copy, since the pointer may lead into the local filtered list.
    return *at;
}

const json& Kept(const TourValues& values, const std::string& name) {
    const auto value = values.find(name);
    if (value == values.end())
        throw TourValueError(fmt::format("${} is kept by no line before this one", name));
    return value->second;
}

json Evaluate(const Node& node, const json& answer, const TourValues& values) {
    switch (node.kind) {
    case Node::Kind::Literal: return node.literal;
    case Node::Kind::Value: return Kept(values, node.name);
    case Node::Kind::Query:
        if (!node.name.empty())
            return RunQuery(node, Kept(values, node.name));
        // Substitute evaluates with a null answer, because a command is filled in before it is
        // sent and has nothing to read yet.
        if (answer.is_null())
            throw TourValueError("there is no answer to read here: only $values and numbers");
        return RunQuery(node, answer);
    case Node::Kind::Call: return CallFunction(node, answer, values);
    case Node::Kind::Sum: break;
    }
    double sum = NumberOf(Evaluate(*node.arguments[0], answer, values), "the first value of a sum");
    for (std::size_t index = 1; index < node.arguments.size(); ++index) {
        const double term = NumberOf(Evaluate(*node.arguments[index], answer, values), "a value of a sum");
        // Terms are applied left to right: 5 - 2 + 1 goes from 5 to 3 to 4.
        sum += node.signs[index - 1] == '+' ? term : -term;
    }
    return Figure(sum);
}

// Where `text` holds `token` outside quotes, brackets and parentheses; npos if nowhere.
std::size_t FindOutside(std::string_view text, std::string_view token) {
    // In "list[id=2].x = 5" the first "=" stands at depth 1 and is passed over, so the search for
    // "=" gives position 13, the one between the two sides.
    int depth = 0;
    bool isQuoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (isQuoted) {
            // Steps over an escaped character, so that a quote after a backslash does not close
            // the text.
            at += c == '\\';
            isQuoted = c != '"';
        } else if (c == '"') {
            isQuoted = true;
        } else if (c == '[' || c == '(') {
            ++depth;
        } else if (c == ']' || c == ')') {
            --depth;
        } else if (depth == 0 && text.substr(at).starts_with(token)) {
            return at;
        }
    }
    return std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool Compare(const json& left, std::string_view op, const json& right) {
    // JSON equality takes part in no conversion between texts and numbers: 3 equals 3.0 but not
    // "3". Values of different types are simply unequal, whereas the ordering operators below
    // raise an error for anything but numbers.
    if (op == "=")
        return left == right;
    if (op == "!=")
        return left != right;
    if (op == "has") {
        if (left.is_string() && right.is_string())
            return left.get<std::string>().find(right.get<std::string>()) != std::string::npos;
        if (!left.is_array())
            throw TourValueError(fmt::format("\"has\" looks into a list or a text, not {}", left.dump()));
        // In a list an element must equal the right side whole; only text in text is searched for
        // a part.
        return std::ranges::find(left, right) != left.end();
    }
    const double a = NumberOf(left, "the left side");
    const double b = NumberOf(right, "the right side");
    return op == "<" ? a < b : op == "<=" ? a <= b : op == ">" ? a > b : a >= b;
}

std::string Shown(const json& value) {
    std::string shown = value.dump();
    constexpr std::size_t kLongest = 300;
    return shown.size() > kLongest ? shown.substr(0, kLongest) + "..." : shown;
}

} // namespace

TourExpression TourExpression::Parse(std::string_view text) {
    TourExpression expression;
    expression._text = std::string(Trim(text));
    // The parser looks into the expression's own trimmed copy, not into the caller's text.
    expression._root = Parser(expression._text).Whole();
    return expression;
}

json TourExpression::Evaluate(const json& answer, const TourValues& values) const {
    // Qualified because the member's name hides the free function.
    return Testing::Evaluate(*_root, answer, values);
}

bool TourExpression::Reads(std::string_view member) const {
    if (_root->kind != Node::Kind::Query)
        return false;
    // The front exists because the parser gives every query at least one step. It need not be a
    // Member: "$list[0]" starts with an Element.
    const auto* first = std::get_if<Member>(&_root->steps.front());
    return first && first->name == member;
}

TourCheck TourCheck::Parse(std::string_view text) {
    try {
        return ParseWhole(text);
    } catch (const TourSyntaxError& error) {
        // The part's own message names only the part.
        if (std::string_view(error.what()).starts_with(fmt::format("in \"{}\"", Trim(text))))
            throw;
        // An error from one side gains the whole check in front: "a = 1 +" reports in "a = 1 +",
        // then in "1 +", that a value was expected.
        throw TourSyntaxError(fmt::format("in \"{}\": {}", Trim(text), error.what()));
    }
}

TourCheck TourCheck::ParseWhole(std::string_view text) {
    TourCheck check;
    // Looked for before the comparisons, so a check with a top-level " as " is always read as
    // keeping a value.
    if (const std::size_t as = FindOutside(text, " as "); as != std::string_view::npos) {
        check._left = TourExpression::Parse(text.substr(0, as));
        check._operator = "as";
        check._name = std::string(Trim(text.substr(as + 4)));
        // The same characters that the parser accepts after "$", so that a kept name can be read
        // back.
        if (check._name.empty() || !std::ranges::all_of(check._name, IsNameCharacter))
            throw TourSyntaxError(fmt::format("in \"{}\": expected a name after \"as\"", Trim(text)));
        return check;
    }
    // The longer operators first, so that "<=" is not read as "<".
    for (const std::string_view op : {" has ", "!=", "<=", ">=", "=", "<", ">"}) {
        // The operators are tried in list order, not by their place in the text. An "=" inside a
        // filter's brackets does not count, and the spaces around "has" keep it from matching
        // within a longer name.
        const std::size_t at = FindOutside(text, op);
        if (at == std::string_view::npos)
            continue;
        check._left = TourExpression::Parse(text.substr(0, at));
        check._operator = std::string(Trim(op));
        check._right = TourExpression::Parse(text.substr(at + op.size()));
        return check;
    }
    throw TourSyntaxError(fmt::format(
        "in \"{}\": expected VALUE OP VALUE, with OP one of = != < <= > >= has, or VALUE as NAME", Trim(text)));
}

std::vector<TourCheck> TourCheck::ParseAll(std::string_view text) {
    std::vector<TourCheck> checks;
    // For "a = 1; b as c" the first end is 5 and six characters go, semicolon included. The last
    // part has no semicolon, so both clamps stop at the end of the text. A trailing semicolon is
    // harmless, but an empty part before another semicolon is refused by Parse.
    for (std::size_t end = 0; !Trim(text).empty(); text.remove_prefix(std::min(end + 1, text.size()))) {
        end = std::min(FindOutside(text, ";"), text.size());
        checks.push_back(Parse(text.substr(0, end)));
    }
    return checks;
}

void TourCheck::Apply(const json& answer, TourValues& values) const {
    const json left = _left.Evaluate(answer, values);
    if (_operator == "as") {
        // The left side was evaluated first and an earlier value is overwritten, so "$n + 1 as n"
        // turns a kept 4 into 5.
        values[_name] = left;
        return;
    }
    const json right = _right.Evaluate(answer, values);
    if (Compare(left, _operator, right))
        return;
    // A right side written as a plain literal already shows its value; for others, such as $n, the
    // value is added in parentheses.
    const bool isRightWritten = _right.Text() == right.dump();
    throw TourValueError(fmt::format("expected {} {} {}{}, but {} is {}", _left.Text(), _operator, _right.Text(),
                                     isRightWritten ? "" : fmt::format(" ({})", Shown(right)), _left.Text(),
                                     Shown(left)));
}

std::string Substitute(std::string_view text, const TourValues& values) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) {
            result += text.substr(at);
            break;
        }
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw TourSyntaxError(fmt::format("in \"{}\": a \"{{\" without its \"}}\"", text));
        result += text.substr(at, open - at);
        // The null answer limits the braces to kept values, literals and what is computed from
        // them.
        const json value = TourExpression::Parse(text.substr(open + 1, close - open - 1)).Evaluate(nullptr, values);
        // Texts go in without their JSON quotes, and a whole number without a decimal part: with n
        // kept as 4, "go {$n + 1}" becomes "go 5". Lists, objects, booleans and null are written
        // as JSON.
        result += value.is_string()   ? value.get<std::string>()
                  : value.is_number() ? Figure(value.get<double>()).dump()
                                      : value.dump();
        at = close + 1;
    }
    return result;
}

} // namespace Testing
