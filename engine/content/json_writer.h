// Writes fields as JSON: for saves, requests and inspection. It changes nothing in what it visits.
#pragma once

#include "engine/content/records.h"

namespace Engine {

// Takes the writing side of a field visit. It answers that it is not reading, so visiting code
// that branches on this, such as that of a one-or-many list, takes its writing path and keeps the
// brackets even round a single value. The place being written is the last pointer of a stack.
class JsonWriter : public Fields {
public:
    JsonWriter(Platform::Json& root, EnumsAs enums);

    void Fail(std::string_view) override {} // Only a reader has mistakes to report.
    bool IsReading() const override { return false; }

    Shape Peek() const override { return Shape::Null; }
    void Value(bool& value) override;
    void Value(std::int64_t& value, std::int64_t min, std::int64_t max) override;
    void Value(double& value) override;
    void Value(std::string& value) override;
    void Value(Color& value) override;
    void Value(Platform::Json& value) override;
    void Floats(std::span<float> values) override;
    void Enumerator(int& value, const EnumTable& table) override;
    void Reference(Tracked*& target, const Target& wanted) override;
    std::vector<Binding> Bindings() override { return {}; }

    bool Present(bool hasValue) override;
    std::size_t BeginList(std::size_t size) override;
    void EnterItem(std::size_t index) override;
    std::vector<std::string> BeginMap(std::vector<std::string> keys) override;
    bool BeginRecord() override;
    void EndRecord() override {}
    bool Enter(std::string_view name, bool required) override;
    void Leave() override;

private:
    // Needs at least one frame: back() of an empty vector is undefined.
    Platform::Json& Current() { return *_frames.back(); }

    // Not owned, so the nodes must neither move nor die while they are listed here.
    std::vector<Platform::Json*> _frames;
    EnumsAs _enums;
};

} // namespace Engine
