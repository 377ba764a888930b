#include "platform/json_text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unordered_map>
#include <vector>

namespace Platform {
namespace {

// Objects up to this size look for a repeated key by comparing every pair, which is quicker than hashing them.
constexpr std::size_t kLargestObjectCompared = 8;

// Lays out each value where it belongs as the parser reports it. The library's own builder of ordered objects looks
// for the key of every member among those before it, which is quadratic in the number of keys.
class Builder {
public:
    explicit Builder(Json& root) : _root(root) {}

    const std::string& Error() const { return _error; }

    bool null() { return Place(nullptr); }
    bool boolean(bool value) { return Place(value); }
    bool number_integer(Json::number_integer_t value) { return Place(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Place(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Place(value); }
    bool string(Json::string_t& value) { return Place(std::move(value)); }
    bool binary(Json::binary_t& value) { return Place(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(Json::string_t& name) {
        _member = &_open.back()->get_ref<Json::object_t&>().emplace_back(std::move(name), nullptr).second;
        return true;
    }
    bool end_object() {
        KeepLastOfRepeatedKeys(_open.back()->get_ref<Json::object_t&>());
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() {
        _open.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // Without the library's "[json.exception.parse_error.101] ", which means nothing to a reader.
        const std::string_view message = error.what();
        const std::size_t prefix = message.find("] ");
        _error = message.substr(prefix == message.npos ? 0 : prefix + 2);
        return false;
    }

private:
    Json* Put(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& container = *_open.back();
        if (container.is_array())
            return &container.get_ref<Json::array_t&>().emplace_back(std::move(value));
        *_member = std::move(value);
        return _member;
    }
    bool Place(Json value) {
        Put(std::move(value));
        return true;
    }
    bool Open(Json container) {
        if (_open.size() >= kDeepestJsonNesting) {
            _error = fmt::format("nested deeper than {} levels", kDeepestJsonNesting);
            return false;
        }
        _open.push_back(Put(std::move(container)));
        return true;
    }

    // As the library's own parser has it: a repeated key keeps its first place and takes the later value.
    static void KeepLastOfRepeatedKeys(Json::object_t& object) {
        if (object.size() <= kLargestObjectCompared) {
            for (std::size_t later = 1; later < object.size(); ++later)
                for (std::size_t earlier = 0; earlier < later; ++earlier)
                    if (object.begin()[earlier].first == object.begin()[later].first)
                        return MergeRepeatedKeys(object);
            return;
        }
        std::unordered_map<std::string_view, std::size_t> seen;
        seen.reserve(object.size());
        for (const auto& [name, value] : object)
            if (!seen.try_emplace(name).second)
                return MergeRepeatedKeys(object);
    }
    static void MergeRepeatedKeys(Json::object_t& object) {
        Json::object_t merged;
        std::unordered_map<std::string_view, std::size_t> placeOf;
        for (auto& [name, value] : object) {
            const auto [found, isNew] = placeOf.try_emplace(name, merged.size());
            if (isNew)
                merged.emplace_back(name, std::move(value));
            else
                merged.begin()[found->second].second = std::move(value);
        }
        object = std::move(merged);
    }

    Json& _root;
    std::vector<Json*> _open; // The containers being filled, the innermost last.
    Json* _member = nullptr;  // Where the value after an object's key goes.
    std::string _error;
};

// Stops once the text is past `limit`, so that the recursion is no deeper than the excerpt is long.
void AppendCut(std::string& text, const Json& value, std::size_t limit) {
    const auto appendString = [&text, limit](std::string_view string) {
        // One character more than fits, so that a cut string never looks whole.
        const std::size_t room = limit > text.size() ? limit - text.size() : 0;
        text += Json(string.substr(0, room + 1)).dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    if (value.is_string())
        return appendString(value.get_ref<const std::string&>());
    if (!value.is_structured())
        return void(text += value.dump());
    const bool isObject = value.is_object();
    text += isObject ? '{' : '[';
    bool isFirst = true;
    for (auto member = value.begin(); member != value.end() && text.size() <= limit; ++member) {
        if (!std::exchange(isFirst, false))
            text += ',';
        if (isObject) {
            appendString(member.key());
            text += ':';
        }
        AppendCut(text, *member, limit);
    }
    text += isObject ? '}' : ']';
}

} // namespace

Json ParseJson(std::string_view text, JsonComments comments) {
    Json root;
    Builder builder(root);
    if (!Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true,
                         /*ignore_comments=*/comments == JsonComments::Allow))
        throw JsonError(builder.Error());
    return root;
}

Json ParseJsonOrDiscarded(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const JsonError&) {
        return Json(Json::value_t::discarded);
    }
}

std::string Excerpt(std::string_view text, std::size_t longest) {
    constexpr std::string_view kCut = "...";
    if (text.size() <= longest)
        return std::string(text);
    std::size_t kept = longest > kCut.size() ? longest - kCut.size() : 0;
    while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80)
        --kept; // Not inside a letter of several bytes.
    return fmt::format("{}{}", text.substr(0, kept), kCut);
}

std::string JsonExcerpt(const Json& value, std::size_t longest) {
    std::string text;
    AppendCut(text, value, longest);
    return Excerpt(text, longest);
}

} // namespace Platform
