// The one list of a class's data, which serves loading, validation, inspection and saving:
//
//     void Describe(Fields& fields) override {
//         fields("bucket", _bucket)("fillSeconds", _fillSeconds)("onFilled", onFilled).Required("pile", _pile);
//         fields.Method("Empty", [this] { Empty(); });
//     }
//
// A field may be a bool, number, string, vector, Quat (Euler degrees), Color, named enumeration, Ref, Template, Event,
// raw JSON, a record with its own `Describe`, or a list, optional, shared pointer or map of those. For any other type
// write `void VisitField(Fields&, Type&)` beside it. A field that the file leaves out keeps its value.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"
#include "engine/content/template.h"
#include "engine/math/color.h"
#include "platform/json.h"

#include <any>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <span>

namespace Engine {

// The numbers that make sense for a field: one read from a file outside them is a mistake, and the field keeps its
// value. On a list, map or record, the range holds for every number inside.
struct NumberRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();

    bool Holds(double number) const { return number >= min && number <= max; }
};

class Fields {
public:
    // What a bound event calls. The payload is the event's first argument, or the binding's "with" value
    // (a bool, int, float or std::string).
    using Call = std::function<void(const std::any& payload)>;

    virtual ~Fields() = default;

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        return Field(name, value, false);
    }

    template <class T>
    Fields& operator()(std::string_view name, T& value, NumberRange range) {
        return InRange(range, [&] { Field(name, value, false); });
    }

    // Like the above, but a scene or asset that leaves it out is in error.
    template <class T>
    Fields& Required(std::string_view name, T& value) {
        return Field(name, value, true);
    }

    // What the field just named needs beyond its type, checked where a file gives it, so that a mistake names the
    // field: `problem` says what is wrong with the value read, or is empty.
    Fields& Check(const std::function<std::string()>& problem);

    // Shown by inspection but never read from a file.
    template <class T>
    Fields& Status(std::string_view name, T value) {
        return IsReading() ? *this : Field(name, value, false);
    }

    // Offers a method to events bound in content. `call` takes nothing or the payload.
    template <class Callable>
    Fields& Method(std::string_view name, Callable call) {
        if constexpr (std::is_invocable_v<Callable>)
            Offer(name, [call](const std::any&) { call(); });
        else
            Offer(name, call);
        return *this;
    }

    // Reports a bad value of the field being visited, or of the record when called from `Describe`.
    virtual void Fail(std::string_view problem) = 0;
    virtual bool IsReading() const = 0;
    // Whether the values are a template's, which each copy may change, and which are checked again in the copy.
    virtual bool IsPrototype() const { return false; }

    // Visits with every number read held to `range`.
    template <class Visit>
    Fields& InRange(NumberRange range, Visit visit) {
        struct Restore {
            Fields& fields;
            NumberRange outer;
            ~Restore() { fields._range = outer; }
        } restore{*this, std::exchange(_range, range)};
        visit();
        return *this;
    }

    // The rest is for VisitField functions and for the reader and writer.
    enum class Shape { Null, Bool, Number, Text, List, Record };
    struct Target {
        const std::type_info& type;
        bool isAsset;
        bool (*accepts)(Tracked&);
    };
    struct Binding {
        Ref<Component> target;
        Call call;
    };

    virtual Shape Peek() const = 0; // What the file holds here; when writing, Null.
    virtual void Value(bool& value) = 0;
    virtual void Value(std::int64_t& value, std::int64_t min, std::int64_t max) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;
    virtual void Value(Color& value) = 0;
    virtual void Value(Platform::Json& value) = 0;
    virtual void Floats(std::span<float> values) = 0; // A list of that length, or one number for all.
    virtual void Enumerator(int& value, const EnumTable& table) = 0;
    virtual void Reference(Tracked*& target, const Target& wanted) = 0;
    virtual std::vector<Binding> Bindings() = 0;

    virtual bool Present(bool hasValue) = 0;
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual std::vector<std::string> BeginMap(std::vector<std::string> keys) = 0;
    virtual bool BeginRecord() = 0;
    virtual void EndRecord() = 0;
    virtual bool Enter(std::string_view name, bool required) = 0;
    virtual void Leave() = 0;

protected:
    virtual void Offer(std::string_view, Call) {}
    // The range of the numbers being read.
    const NumberRange& CurrentRange() const { return _range; }
    // Reports a bad value of the field `name` of the record being visited.
    virtual void FailField(std::string_view name, std::string_view problem);

private:
    struct Visited {
        std::string_view name;
        bool isRead = false; // From a file.
    };

    template <class T>
    Fields& Field(std::string_view name, T& value, bool required);

    NumberRange _range;
    Visited _visited;
};

// The number in a bound method's payload: content writes whole numbers as int and others as float, and an event may
// pass a double.
inline std::optional<float> NumberIn(const std::any& payload) {
    if (const auto* number = std::any_cast<float>(&payload))
        return *number;
    if (const auto* whole = std::any_cast<int>(&payload))
        return static_cast<float>(*whole);
    if (const auto* wide = std::any_cast<double>(&payload))
        return static_cast<float>(*wide);
    return std::nullopt;
}

} // namespace Engine

#include "engine/content/field_types.h"
