/*
 * Reads field values out of a parsed JSON tree by keeping a stack of frames, one for each value
 * between the root and the one being read. Entering a member or an item pushes a frame, the Value
 * functions and their kin read the top one, and Leave pops it. The segments of the frames also
 * give the path that starts each message. Mistakes gather in a list while reading goes on, and a
 * value that is refused is left as it was. The stack holds pointers into the tree, so the tree
 * must outlive the reader.
 */
#include "engine/content/json_reader.h"

#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "platform/json_text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Platform::Excerpt;
using Platform::Json;
using Platform::JsonExcerpt; // How a message quotes a value: short enough for one line, however large the value.

constexpr double kLargestWholeDouble = 9e18; // Below the limit of std::int64_t.

std::string Join(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines)
        joined.append(joined.empty() ? "" : "\n").append(line);
    return joined;
}

// Leads from a reference to the first mistake of what it names.
constexpr std::string_view kFirstMistake = "; the first: ";

// Down through the assets that name each other to where the mistake was made.
std::string_view FirstMistakeIn(const ContentError& error) {
    // The result is a view into the error's own text, so it must be used while the error is alive.
    // Only the first line counts, and the last lead in it wins: "b: icon: "c" has mistakes of its
    // own; the first: c: size: expected a number" gives "c: size: expected a number".
    std::string_view first = error.what();
    first = first.substr(0, first.find('\n'));
    if (const std::size_t lead = first.rfind(kFirstMistake); lead != std::string_view::npos)
        first.remove_prefix(lead + kFirstMistake.size());
    return first;
}

std::string MemberNames(const EnumTable& table) {
    std::string names;
    for (const EnumTable::Member& member : table.Members())
        names.append(names.empty() ? "" : ", ").append(member.name);
    return names;
}

} // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    try {
        return Platform::ParseJson(text, Platform::JsonComments::Allow);
    } catch (const Platform::JsonError& error) {
        throw ContentError(fmt::format("{}: {}", source, error.what()));
    }
}

JsonReader::JsonReader(const Json& root, std::string where, UnknownKeys unknownKeys, Content* content)
    : _where(std::move(where)), _unknownKeys(unknownKeys), _content(content) {
    // The root's segment is empty, and FieldPath starts at index 1 to pass over it.
    Push(root, "");
}

void JsonReader::ThrowMistakes() const {
    if (!_mistakes.empty())
        throw ContentError(Join(_mistakes));
}

void JsonReader::Fail(std::string_view problem) {
    _mistakes.push_back(fmt::format("{}: {}", Where(), problem));
}

std::string JsonReader::Where() const {
    const std::string path = FieldPath();
    return path.empty() ? _where : fmt::format("{}: {}", _where, path);
}

std::string JsonReader::FieldPath() const {
    std::string path;
    for (std::size_t index = 1; index < _frames.size(); ++index) {
        const std::string& segment = _frames[index].segment;
        // Items join without a dot: the segments "slots", "[0]" and "name" give "slots[0].name".
        // Each segment is shortened on its own, so a huge key cannot flood a message.
        path.append(path.empty() || segment.starts_with('[') ? "" : ".").append(Excerpt(segment));
    }
    return path;
}

// The view points into a frame, so it must not be kept past the next push or pop.
std::string_view JsonReader::TopKey() const {
    return _frames.size() > 1 ? std::string_view(_frames[1].segment) : std::string_view();
}

Content& JsonReader::GetContent() const {
    return _content ? *_content : Shared<Content>();
}

void JsonReader::Push(const Json& node, std::string segment) {
    _frames.push_back({&node, std::move(segment)});
}

void JsonReader::FailField(std::string_view name, std::string_view problem) {
    const auto found = Current().find(name); // The end for anything but a record.
    // The frame is there only to put the name on the path while Fail builds its message.
    Push(found != Current().end() ? *found : Current(), std::string(name));
    Fail(problem);
    _frames.pop_back();
}

void JsonReader::Expected(std::string_view expected) {
    Fail(fmt::format("expected {}, not {}", expected, JsonExcerpt(Current())));
}

bool JsonReader::Complain(std::string_view expected) {
    // One value of the wrong shape can be asked for many fields. If the root is the number 5,
    // entering three fields gives one message and not three. The result is false so that callers
    // can return it directly.
    if (!std::exchange(_frames.back().complained, true))
        Expected(expected);
    return false;
}

bool JsonReader::IsChildrenList() const {
    if (!Current().is_string())
        return false;
    const std::string& text = Current().get_ref<const std::string&>();
    return text == "*" || text.ends_with("/*");
}

Fields::Shape JsonReader::Peek() const {
    switch (Current().type()) {
    case Json::value_t::boolean: return Shape::Bool;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return Shape::Number;
    case Json::value_t::string: return IsChildrenList() ? Shape::List : Shape::Text;
    case Json::value_t::array: return Shape::List;
    case Json::value_t::object: return Shape::Record;
    default: return Shape::Null;
    }
}

void JsonReader::Value(bool& value) {
    if (Current().is_boolean())
        value = Current().get<bool>();
    else
        Expected("true or false");
}

void JsonReader::Value(std::int64_t& value, std::int64_t min, std::int64_t max) {
    const Json& node = Current();
    // Anything but a number becomes 0.5, which fails the whole number test below, so one message
    // serves both cases. 3.0 passes and 3.5 does not.
    const double number = node.is_number() ? node.get<double>() : 0.5;
    if (std::trunc(number) != number || std::abs(number) > kLargestWholeDouble)
        return Expected("a whole number");
    // The field's range can only narrow the limits of its type, and it rounds inwards: 0.5 to 3.7
    // allows 1 to 3. The infinite default changes neither end.
    if (CurrentRange().min > static_cast<double>(min))
        min = static_cast<std::int64_t>(std::ceil(CurrentRange().min));
    if (CurrentRange().max < static_cast<double>(max))
        max = static_cast<std::int64_t>(std::floor(CurrentRange().max));
    // Unsigned numbers above the signed range would wrap, so the test is on the double.
    if (number < static_cast<double>(min) || number > static_cast<double>(max))
        return Fail(fmt::format("expected a whole number from {} to {}, not {}", min, max, JsonExcerpt(node)));
    // Integers are taken directly and not through the double, which would lose digits above 2^53.
    const auto whole = node.is_number_float() ? static_cast<std::int64_t>(number) : node.get<std::int64_t>();
    value = std::clamp(whole, min, max); // The double rounds at the very ends of the range.
}

void JsonReader::Value(double& value) {
    if (!Current().is_number())
        return Expected("a number");
    if (!IsInRange(Current()))
        return;
    value = Current().get<double>();
}

bool JsonReader::IsInRange(const Json& number) {
    if (CurrentRange().Holds(number.get<double>()))
        return true;
    Fail(fmt::format("expected a number from {} to {}, not {}", CurrentRange().min, CurrentRange().max,
                     JsonExcerpt(number)));
    return false;
}

void JsonReader::Value(std::string& value) {
    if (Current().is_string())
        value = Current().get<std::string>();
    else
        Expected("text in quotes");
}

void JsonReader::Value(Color& value) {
    if (!Current().is_string())
        return Expected("a colour such as \"cream\", \"cream@0.5\" or \"#fff0d4\"");
    const std::string& text = Current().get_ref<const std::string&>();
    // Only a palette name needs content, so a hex colour can be read where there is none.
    std::optional<Color> color = text.starts_with('#') ? Color::FromHex(text) : GetContent().FindColor(text);
    if (color)
        value = *color;
    else
        Fail(fmt::format("there is no colour \"{}\"; name one from palette.json or write \"#rrggbb\"", Excerpt(text)));
}

void JsonReader::Value(Json& value) {
    value = Current();
}

void JsonReader::Floats(std::span<float> values) {
    const Json& node = Current();
    const bool isList = node.is_array() && node.size() == values.size() &&
                        std::ranges::all_of(node, [](const Json& item) { return item.is_number(); });
    // The float limit is tested before the field's range, so a number such as 1e300 is refused
    // even where the range is infinite.
    const auto isInRange = [this](const Json& number) {
        if (std::abs(number.get<double>()) <= std::numeric_limits<float>::max())
            return IsInRange(number);
        Fail(fmt::format("expected a number that fits a float, not {}", JsonExcerpt(number)));
        return false;
    };
    // For three values, 2 gives 2, 2, 2, while [1, 2] is refused for its length. The range is
    // checked over the whole list before the first write, so a bad number leaves them all
    // unchanged. It has been reported by then, which is why the last branch excludes numbers and
    // well-formed lists.
    if (node.is_number() && isInRange(node))
        std::ranges::fill(values, node.get<float>());
    else if (isList && std::ranges::all_of(node, isInRange))
        for (std::size_t index = 0; index < values.size(); ++index)
            values[index] = node[index].get<float>();
    else if (!node.is_number() && !isList)
        Expected(fmt::format("a number or a list of {} numbers", values.size()));
}

void JsonReader::Enumerator(int& value, const EnumTable& table) {
    const Json& node = Current();
    if (node.is_string()) {
        if (const std::optional<int> found = table.ValueOf(node.get_ref<const std::string&>()))
            return void(value = *found);
    } else if (node.is_number_integer()) {
        const auto number = node.get<std::int64_t>();
        // A number counts only if the table has a name for it, and it must fit an int before the
        // cast that looks it up.
        if (number >= INT_MIN && number <= INT_MAX && !table.NameOf(static_cast<int>(number)).empty())
            return void(value = static_cast<int>(number));
    }
    Expected("one of " + MemberNames(table));
}

void JsonReader::Reference(Tracked*& target, const Target& wanted) {
    const Json& node = Current();
    // An explicit null clears the reference, whereas a mistake further down leaves the target
    // alone.
    if (node.is_null())
        return void(target = nullptr);
    if (!node.is_string())
        return Expected(wanted.isAsset ? "the path of an asset" : "the path of an object");
    const std::string& written = node.get_ref<const std::string&>();
    if (!wanted.isAsset) {
        if (Tracked* found = FindObjectOrComponent(written, wanted))
            target = found;
        return;
    }
    Content& content = GetContent();
    try {
        Asset& asset = content.Load(written);
        // The asset has loaded by now but may be of another kind, so the field's own test decides
        // before the target changes.
        if (wanted.accepts(asset))
            target = &asset;
        else
            Fail(fmt::format("\"{}\" is a {}, not the {} this field needs", Excerpt(written),
                             TypeRegistry::ShortName(typeid(asset)), TypeRegistry::ShortName(wanted.type)));
    } catch (const ContentError& error) {
        // The check lists the asset's mistakes under its own file too, but a game that stops on them must name one.
        Fail(content.Exists(written) ? fmt::format("\"{}\" has mistakes of its own{}{}", Excerpt(written),
                                                   kFirstMistake, FirstMistakeIn(error))
                                     : fmt::format("there is no asset \"{}\"", Excerpt(written)));
    }
}

Tracked* JsonReader::FindObjectOrComponent(std::string_view, const Target&) {
    Fail("objects and components can be named only in scenes and templates");
    return nullptr;
}

std::optional<Json> JsonReader::ExpandChildren(std::string_view) {
    Fail("the children of an object can be named only in scenes and templates");
    return std::nullopt;
}

std::vector<Fields::Binding> JsonReader::Bindings() {
    Fail("events can be bound only in scenes and templates");
    return {};
}

bool JsonReader::Present(bool) {
    // Only an explicit null empties an optional or shared pointer. A key that is left out never
    // gets this far, because Enter returns false for it.
    return !Current().is_null();
}

std::size_t JsonReader::BeginList(std::size_t) {
    if (IsChildrenList()) {
        std::optional<Json> list = ExpandChildren(Current().get_ref<const std::string&>());
        if (!list)
            return 0;
        // The frame now points at the expanded list, so the size below and EnterItem see an array.
        // The list lives in a deque because adding to its end does not move the elements that
        // earlier frames point to.
        _frames.back().node = &_expanded.emplace_back(std::move(*list));
    }
    if (Current().is_array())
        return Current().size();
    Complain("a list");
    return 0;
}

void JsonReader::EnterItem(std::size_t index) {
    Push(Current().at(index), fmt::format("[{}]", index));
}

std::vector<std::string> JsonReader::BeginMap(std::vector<std::string>) {
    if (!Current().is_object()) {
        Complain("a record");
        return {};
    }
    std::vector<std::string> keys;
    // The keys come in the order of the file, which lets FindMember find each one at its first
    // try.
    for (const auto& [key, value] : Current().items())
        keys.push_back(key);
    return keys;
}

bool JsonReader::BeginRecord() {
    if (!Current().is_object())
        return Complain("a record");
    _frames.back().isRecord = true;
    return true;
}

void JsonReader::EndRecord() {
    Frame& frame = _frames.back();
    frame.isRecord = false;
    if (_unknownKeys == UnknownKeys::Ignore)
        return;
    for (const auto& [key, value] : frame.node->items()) {
        if (std::ranges::find(frame.used, key) == frame.used.end()) {
            Push(value, key);
            Fail("there is no such field");
            _frames.pop_back();
        }
    }
}

bool JsonReader::Enter(std::string_view name, bool required) {
    const Json& node = Current();
    if (!node.is_object())
        return Complain("a record");
    const Json* found = FindMember(name);
    if (!found) {
        if (required) {
            // The missing name is pushed over the record itself, as there is no value to point to,
            // so that the message names the field. The frame is popped again because a false
            // result means that the caller will not call Leave.
            Push(node, std::string(name));
            Fail("is required");
            _frames.pop_back();
        }
        return false;
    }
    // EndRecord takes the keys noted here as the known ones. This must come before Push, after
    // which the back frame is the child's.
    _frames.back().used.emplace_back(name);
    Push(*found, std::string(name));
    return true;
}

const Json* JsonReader::FindMember(std::string_view name) {
    // A map reads its members in their order, so the next one is tried first: a search of each would be quadratic.
    Frame& frame = _frames.back();
    const auto& members = frame.node->get_ref<const Json::object_t&>();
    // With members a, b and c read in that order, each is found here without a search. Reading c
    // first searches, sets nextMember to 3, and the next read searches again from the start.
    if (frame.nextMember < members.size() && members.begin()[frame.nextMember].first == name)
        return &members.begin()[frame.nextMember++].second;
    const auto found =
        std::ranges::find(members, name, [](const auto& member) { return std::string_view(member.first); });
    if (found == members.end())
        return nullptr;
    // Carries on after the member just found, so one field out of order costs one search and the
    // members that follow it are quick again.
    frame.nextMember = static_cast<std::size_t>(found - members.begin()) + 1;
    return &found->second;
}

void JsonReader::Leave() {
    // Must run once for each Enter that returned true and for each EnterItem, or later values are
    // read from the wrong node.
    _frames.pop_back();
}

} // namespace Engine
