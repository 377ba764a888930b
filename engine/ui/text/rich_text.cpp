/*
 * Reads text from the front, taking either a known tag or one character at a time. ParseRichText
 * keeps the open sizes and colours on stacks and stamps the innermost ones on each character.
 * WithoutTags uses the same tag reader, so both agree on what counts as a tag.
 */
#include "engine/ui/text/rich_text.h"

#include "engine/content/content.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Engine {
namespace {

struct Tag {
    std::string_view name;
    std::string_view value;
    bool isClosing = false;
};

// Both of these remove what they return from the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length, 0 for ASCII. The bytes C3 A9 give length
    // 2 and 3 << 6 | 0x29, which is 233. A sequence cut short ends early, but at least one byte is
    // always taken, so callers' loops finish.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7f >> length);
    for (int index = 1; index < length && !text.empty() && ContinuesCharacter(text.front()); ++index) {
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

// Leaves the text untouched when it returns nothing. The caller then takes the "<" as a character
// and tries again after it, so "<<b>" yields a "<" and then a tag.
std::optional<Tag> TakeTag(std::string_view& text) {
    constexpr std::string_view kNames[] = {"b", "i", "br", "color", "size", "icon", "sprite"};
    const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return std::nullopt;

    Tag tag{.name = text.substr(1, end - 1)};
    tag.isClosing = tag.name.starts_with('/');
    tag.name.remove_prefix(tag.isClosing ? 1 : 0);
    if (const std::size_t equals = tag.name.find('='); equals != std::string_view::npos) {
        tag.value = tag.name.substr(equals + 1);
        tag.name = tag.name.substr(0, equals);
    }
    // A sprite may also be named by its attribute: <sprite index=3>.
    if (tag.name == "sprite index")
        tag.name = "sprite";
    if (std::ranges::find(kNames, tag.name) == std::end(kNames))
        return std::nullopt;
    text.remove_prefix(end + 1);
    return tag;
}

std::size_t NumberIn(std::string_view text, std::size_t fallback) {
    // On failure from_chars leaves the fallback as it was; anything after the digits is ignored.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

const Picture* PictureFor(const Tag& tag, std::span<const Ref<Picture>> sprites) {
    if (tag.name == "sprite") {
        // A missing or unreadable number becomes the count of sprites, which is out of range and
        // so gives no picture.
        const std::size_t index = NumberIn(tag.value, sprites.size());
        return index < sprites.size() ? sprites[index].Get() : nullptr;
    }
    const std::string path = "icons/" + std::string(tag.value) + ".svg";
    return tag.name == "icon" && Shared<Content>().Exists(path) ? &LoadAsset<Picture>(path) : nullptr;
}

// Tags of one kind nest; the first entry is the label's own style.
template <class T>
void OpenOrClose(std::vector<T>& stack, const Tag& tag, T value) {
    if (!tag.isClosing)
        stack.push_back(value);
    else if (stack.size() > 1)
        stack.pop_back();
}

} // namespace

std::vector<Symbol> ParseRichText(std::string_view text, std::span<const Ref<Picture>> sprites) {
    std::vector<Symbol> symbols;
    std::vector<float> scales{1};
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        const std::optional<Tag> tag = TakeTag(text);
        if (!tag)
            symbols.push_back({TakeCharacter(text), nullptr, scales.back(), colors.back()});
        else if (tag->name == "br")
            symbols.push_back({.code = '\n'});
        else if (tag->name == "size")
            OpenOrClose(scales, *tag, static_cast<float>(NumberIn(tag->value, 100)) / 100);
        else if (tag->name == "color")
            OpenOrClose(colors, *tag, Shared<Content>().FindColor(tag->value));
        else if (const Picture* picture = PictureFor(*tag, sprites))
            symbols.push_back({.picture = picture, .scale = scales.back()});
    }
    return symbols;
}

std::vector<Symbol> ParsePlainText(std::string_view text) {
    std::vector<Symbol> symbols;
    while (!text.empty())
        symbols.push_back({.code = TakeCharacter(text)});
    return symbols;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (const std::optional<Tag> tag = TakeTag(text)) {
            plain += tag->name == "br" ? "\n" : "";
        } else {
            // Copying single bytes is enough, since "<" never occurs inside a longer UTF-8
            // character.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace Engine
