// How each kind of value is visited as a field. Include "engine/content/fields.h", not this.
#pragma once

#include "engine/content/fields.h"
#include "platform/json_text.h"

#include <limits>

namespace Engine {

// Picks, from the type of a field, the call on Fields that reads or writes it. Simple values are
// passed by reference, converted first where Fields has no matching type and converted back
// afterwards. Lists, maps, optionals and shared pointers send what they hold through a further
// visit, which is how nested data is walked. Fields::Field, at the end, starts the walk for a
// named field: it enters the name, visits the value and leaves again.
template <class T>
requires requires(Fields& fields, T& value) {
    fields.Value(value);
}
void VisitField(Fields& fields, T& value) {
    fields.Value(value);
}

template <std::integral T>
requires(!std::same_as<T, bool>) void VisitField(Fields& fields, T& value) {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) < sizeof(std::int64_t), T, std::int64_t>>;
    auto wide = static_cast<std::int64_t>(value);
    // The bounds are those of the field's own type, so a std::uint8_t takes 0 to 255 and the cast
    // back loses nothing. A 64-bit unsigned type stops at the largest std::int64_t, the widest
    // number that Fields carries.
    fields.Value(wide, std::is_signed_v<T> ? Limits::min() : 0, Limits::max());
    value = static_cast<T>(wide);
}

void VisitField(Fields& fields, float& value);
void VisitField(Fields& fields, Quat& value);

template <glm::length_t Length>
void VisitField(Fields& fields, glm::vec<Length, float>& value) {
    fields.Floats(std::span(&value[0], Length));
}

template <class Enum>
requires requires(Enum value) {
    EnumTableOf(value);
}
void VisitField(Fields& fields, Enum& value) {
    int number = static_cast<int>(value);
    fields.Enumerator(number, EnumTableOf(value));
    value = static_cast<Enum>(number);
}

template <class Record>
requires requires(Fields& fields, Record& record) {
    record.Describe(fields);
}
void VisitField(Fields& fields, Record& record) {
    // EndRecord pairs only with a BeginRecord that returned true; when it returns false, the
    // record keeps its contents.
    if (fields.BeginRecord()) {
        record.Describe(fields);
        fields.EndRecord();
    }
}

template <class T>
void VisitField(Fields& fields, Ref<T>& ref) {
    using Plain = std::remove_const_t<T>;
    // Reference knows only Tracked pointers, so the type travels as a captureless function that
    // tests a candidate. A target that Reference leaves alone casts back to the object the field
    // already held.
    auto* target = dynamic_cast<Tracked*>(const_cast<Plain*>(ref.Get()));
    const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    fields.Reference(target, {typeid(T), std::is_base_of_v<Asset, Plain>, accepts});
    ref = dynamic_cast<T*>(target);
}

template <class T>
void VisitField(Fields& fields, Template<T>& field) {
    Ref<const ObjectTemplate> source = field ? &field.Source() : nullptr;
    VisitField(fields, source);
    field = source ? Template<T>(*source) : Template<T>();
    // Any template will do for Object itself; for a component type, the root of the prototype must
    // carry that component.
    if constexpr (!std::is_same_v<T, Object>)
        if (source && !source->Prototype().Get<T>())
            fields.Fail("the root of template \"" + source->Path() + "\" lacks the component this field needs");
}

// What a bound method receives for an event's arguments: the first, as a pointer if it is a tracked thing.
inline std::any PayloadOf() {
    return {};
}
template <class First>
std::any PayloadOf(First& first, auto&...) {
    // std::any holds only copyable types, so the rest go as pointers. For an argument the event
    // passes by value, the pointer is good only during the call.
    if constexpr (std::is_base_of_v<Tracked, First> || !std::is_copy_constructible_v<First>)
        return &first;
    else
        return first;
}

template <class... Args>
void VisitField(Fields& fields, Event<Args...>& event) {
    for (const Fields::Binding& binding : fields.Bindings())
        event.Subscribe(binding.target.Get(), [call = binding.call](Args... args) { call(PayloadOf(args...)); });
}

template <class T>
void VisitField(Fields& fields, std::optional<T>& value) {
    // Writers return the flag they are given, so emplace runs only when a reader finds a value for
    // an empty optional.
    if (!fields.Present(value.has_value()))
        value.reset();
    else
        VisitField(fields, value ? *value : value.emplace());
}

template <class T>
void VisitField(Fields& fields, std::shared_ptr<T>& value) {
    if (!fields.Present(value != nullptr)) {
        value.reset();
        return;
    }
    // An object that is already there is visited in place, so its other owners see what is read.
    if (!value)
        value = std::make_shared<T>();
    VisitField(fields, *value);
}

template <class T>
void VisitField(Fields& fields, std::vector<T>& list) {
    const std::size_t size = fields.BeginList(list.size());
    if (fields.IsReading()) {
        // Clearing before resizing gives fresh items, so a field left out of an item gets its
        // default and not the value of the old item at that index.
        list.clear();
        list.resize(size);
    }
    for (std::size_t index = 0; index < size; ++index) {
        fields.EnterItem(index);
        // An item of std::vector<bool> is a proxy and not a bool, so it cannot bind to a reference
        // and goes through a local.
        if constexpr (std::is_same_v<T, bool>) {
            bool flag = list[index];
            fields.Value(flag);
            list[index] = flag;
        } else {
            VisitField(fields, list[index]);
        }
        fields.Leave();
    }
}

// Map keys are strings, named enumerations or integers.
std::optional<int> ParseIntegerKey(std::string_view text);

template <class Key>
std::string KeyToText(const Key& key) {
    if constexpr (std::is_enum_v<Key>)
        return std::string(NameOf(key));
    else if constexpr (std::is_integral_v<Key>)
        return std::to_string(key);
    else
        return key;
}

template <class Key>
std::optional<Key> KeyFromText(const std::string& text) {
    if constexpr (std::is_enum_v<Key>)
        return ParseEnum<Key>(text);
    else if constexpr (std::is_integral_v<Key>)
        return ParseIntegerKey(text);
    else
        return text;
}

template <class Map>
requires requires {
    typename Map::mapped_type;
}
void VisitField(Fields& fields, Map& map) {
    std::vector<std::string> names;
    for (const auto& entry : map)
        names.push_back(KeyToText(entry.first));
    if (fields.IsReading())
        map.clear();
    // A reader ignores the names passed in and returns the file's keys; a writer returns them as
    // they are. So map[*key] creates an entry when reading and finds one when writing.
    for (const std::string& name : fields.BeginMap(std::move(names))) {
        if (const auto key = KeyFromText<typename Map::key_type>(name))
            fields(name, map[*key]);
        else
            fields.Fail("\"" + Platform::Excerpt(name) + "\" is not a valid key");
    }
}

template <class T>
Fields& Fields::Field(std::string_view name, T& value, bool required) {
    const bool isWritten = Enter(name, required);
    if (isWritten) {
        VisitField(*this, value);
        Leave();
    }
    // Set after the visit, because fields nested in the value set _visited too. The name is a
    // view, so its text must last until a following Check has used it.
    _visited = {name, isWritten && IsReading()};
    return *this;
}

} // namespace Engine
