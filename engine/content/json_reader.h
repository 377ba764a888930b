// Reads fields from JSON. It notes one line for each mistake and goes on, so that a designer sees them all at once;
// `ThrowMistakes` ends the reading. Records, assets and components are all read with it.
#pragma once

#include "engine/content/fields.h"

#include <nlohmann/json.hpp>

#include <deque>

namespace Engine {

class Content;

// JSON with comments. A mistake throws ContentError, naming `source` and the line and column.
Platform::Json ParseJson(std::string_view text, std::string_view source);

class JsonReader : public Fields {
public:
    enum class UnknownKeys { Ignore, Report };

    // `where` starts every message: the file, and whatever else tells the reader where `root` sits in it.
    // Asset paths and palette names need `content`; without it they are looked up in `Shared<Content>()`.
    JsonReader(const Platform::Json& root, std::string where, UnknownKeys unknownKeys, Content* content = nullptr);

    const std::vector<std::string>& Mistakes() const { return _mistakes; }
    // One ContentError with a line for each mistake, if there was any.
    void ThrowMistakes() const;

    void Fail(std::string_view problem) override;
    bool IsReading() const override { return true; }

    Shape Peek() const override;
    void Value(bool& value) override;
    void Value(std::int64_t& value, std::int64_t min, std::int64_t max) override;
    void Value(double& value) override;
    void Value(std::string& value) override;
    void Value(Color& value) override;
    void Value(Platform::Json& value) override;
    void Floats(std::span<float> values) override;
    void Enumerator(int& value, const EnumTable& table) override;
    void Reference(Tracked*& target, const Target& wanted) override;
    std::vector<Binding> Bindings() override;

    bool Present(bool hasValue) override;
    std::size_t BeginList(std::size_t size) override;
    void EnterItem(std::size_t index) override;
    std::vector<std::string> BeginMap(std::vector<std::string> keys) override;
    bool BeginRecord() override;
    void EndRecord() override;
    bool Enter(std::string_view name, bool required) override;
    void Leave() override;

protected:
    // The start of a message about the value being read.
    virtual std::string Where() const;
    // From the root to the value being read, such as "stackGenerators[2].stackPlaces".
    std::string FieldPath() const;
    // The key below the root that is being read, or empty at the root.
    std::string_view TopKey() const;
    const Platform::Json& Current() const { return *_frames.back().node; }
    Content& GetContent() const;

    // Objects and components can be named only where there are objects: scenes and templates.
    virtual Tracked* FindObjectOrComponent(std::string_view written, const Target& wanted);
    // "Slots/*" in place of a list: the references to every child of Slots.
    virtual std::optional<Platform::Json> ExpandChildren(std::string_view written);
    // Reports an unexpected value: "expected a number, not \"six\"".
    void Expected(std::string_view expected);
    void FailField(std::string_view name, std::string_view problem) override;
    // Whether the number lies in the range of the field being read; if not, says so.
    bool IsInRange(const Platform::Json& number);

private:
    struct Frame {
        const Platform::Json* node;
        std::string segment; // A key, or "[index]" for an item of a list.
        std::vector<std::string> used;
        bool isRecord = false;
        bool complained = false;    // About its shape, once is enough.
        std::size_t nextMember = 0; // Of an object: the one after the member last entered.
    };

    void Push(const Platform::Json& node, std::string segment);
    const Platform::Json* FindMember(std::string_view name);
    bool IsChildrenList() const;
    bool Complain(std::string_view expected);

    std::vector<Frame> _frames;
    std::deque<Platform::Json> _expanded;
    std::string _where;
    std::vector<std::string> _mistakes;
    UnknownKeys _unknownKeys;
    Content* _content;
};

} // namespace Engine
