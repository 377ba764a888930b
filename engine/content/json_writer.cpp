#include "engine/content/json_writer.h"

#include "engine/content/type_registry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace Engine {

using Platform::Json;

namespace {

// An ordered object's entries have constant keys, so the vector that holds them copies every value, whole, each time it
// grows. Growing it here moves them instead, which spares a save a deep copy of all it has written at every level.
void GrowForOneMore(Json::object_t& object) {
    if (object.size() < object.capacity())
        return;
    Json::object_t grown;
    grown.reserve(std::max<std::size_t>(8, object.size() * 2));
    for (auto& [key, value] : object)
        grown.emplace_back(key, std::move(value));
    object = std::move(grown);
}

} // namespace

JsonWriter::JsonWriter(Json& root, EnumsAs enums) : _frames{&root}, _enums(enums) {}

void JsonWriter::Value(bool& value) {
    Current() = value;
}

void JsonWriter::Value(std::int64_t& value, std::int64_t, std::int64_t) {
    Current() = value;
}

void JsonWriter::Value(double& value) {
    Current() = value;
}

void JsonWriter::Value(std::string& value) {
    Current() = value;
}

void JsonWriter::Value(Color& value) {
    std::string hex = value.ToHex();
    if (hex.ends_with("ff")) // Opaque colours are written as designers write them.
        hex.resize(hex.size() - 2);
    Current() = hex;
}

void JsonWriter::Value(Json& value) {
    Current() = value;
}

void JsonWriter::Floats(std::span<float> values) {
    Json& list = Current() = Json::array();
    for (float& value : values) {
        list.push_back(nullptr);
        _frames.push_back(&list.back());
        VisitField(*this, value);
        _frames.pop_back();
    }
}

void JsonWriter::Enumerator(int& value, const EnumTable& table) {
    const std::string_view name = table.NameOf(value);
    if (_enums == EnumsAs::Names && !name.empty())
        Current() = name;
    else
        Current() = value;
}

void JsonWriter::Reference(Tracked*& target, const Target&) {
    // Assets by their path; objects and components from the roots of their scene.
    if (const auto* asset = dynamic_cast<const Asset*>(target))
        Current() = asset->Path();
    else if (const auto* object = dynamic_cast<const Object*>(target))
        Current() = "/" + object->Path();
    else if (const auto* component = dynamic_cast<const Component*>(target))
        Current() = "/" + component->GetObject().Path() + ":" + TypeRegistry::ShortName(typeid(*component));
    else
        Current() = nullptr;
}

// An empty value is written as null rather than left out, so that reading it empties what it is read into.
bool JsonWriter::Present(bool hasValue) {
    if (!hasValue)
        Current() = nullptr;
    return hasValue;
}

std::size_t JsonWriter::BeginList(std::size_t size) {
    Current() = Json::array();
    for (std::size_t index = 0; index < size; ++index)
        Current().push_back(nullptr);
    return size;
}

void JsonWriter::EnterItem(std::size_t index) {
    _frames.push_back(&Current().at(index));
}

std::vector<std::string> JsonWriter::BeginMap(std::vector<std::string> keys) {
    Current() = Json::object();
    Current().get_ref<Json::object_t&>().reserve(keys.size());
    return keys;
}

bool JsonWriter::BeginRecord() {
    if (!Current().is_object())
        Current() = Json::object();
    return true;
}

bool JsonWriter::Enter(std::string_view name, bool) {
    BeginRecord();
    // Growing this object moves its values, but none of them is being written while a child is.
    GrowForOneMore(Current().get_ref<Json::object_t&>());
    Json& value = Current()[std::string(name)];
    _frames.push_back(&value);
    return true;
}

void JsonWriter::Leave() {
    _frames.pop_back();
}

} // namespace Engine
