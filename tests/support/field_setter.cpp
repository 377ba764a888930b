/*
 * Sets component fields from a map by posing as the reader to which a component describes its
 * fields. SetFields passes a FieldSetter to Describe; Enter answers whether the map has a field's
 * name, and the matching Value, Reference or similar call then copies the value in. Afterwards
 * ExpectAllUsed rejects names that no field asked for.
 */
#include "tests/support/field_setter.h"

#include "engine/scene/component.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Testing {
namespace {

// Enters only the fields it has a value for, and leaves the rest alone.
class FieldSetter final : public Engine::Fields {
public:
    explicit FieldSetter(const std::map<std::string, FieldValue, std::less<>>& values) : _values(values) {}

    void Fail(std::string_view problem) override { throw std::invalid_argument(std::string(problem)); }
    bool IsReading() const override { return true; }
    Shape Peek() const override { return Shape::Null; }

    // A value of the wrong kind, such as a text for a switch, makes std::get throw
    // std::bad_variant_access.
    void Value(bool& value) override { value = std::get<int>(Current()) != 0; }
    void Value(std::int64_t& value, std::int64_t, std::int64_t) override { value = std::get<int>(Current()); }
    void Value(double& value) override { value = std::get<int>(Current()); }
    void Value(std::string& value) override { value = std::get<std::string>(Current()); }
    void Value(Engine::Color&) override {}
    void Value(Platform::Json&) override {}
    // One number fills the whole vector: 2 gives 2, 2, 2 for three components.
    void Floats(std::span<float> values) override { std::ranges::fill(values, std::get<int>(Current())); }
    void Enumerator(int& value, const Engine::EnumTable&) override { value = std::get<int>(Current()); }
    void Reference(Engine::Tracked*& target, const Target& wanted) override {
        Engine::Tracked* given = std::get<Engine::Tracked*>(Current());
        // A null target skips the type check, so a reference can be cleared.
        if (given && !wanted.accepts(*given))
            throw std::invalid_argument("field \"" + _entered + "\" is given a target of the wrong type");
        target = given;
    }
    std::vector<Binding> Bindings() override { return {}; }

    bool Present(bool hasValue) override { return hasValue; }
    std::size_t BeginList(std::size_t size) override { return size; }
    void EnterItem(std::size_t) override {}
    std::vector<std::string> BeginMap(std::vector<std::string> keys) override { return keys; }
    bool BeginRecord() override { return false; }
    void EndRecord() override {}
    bool Enter(std::string_view name, bool) override {
        if (!_values.contains(name))
            return false;
        _entered = name;
        _used.insert(_entered);
        return true;
    }
    void Leave() override { _entered.clear(); }

private:
    // Valid only between a successful Enter and its Leave: Enter has checked that the name is in
    // the map, so the find cannot miss.
    const FieldValue& Current() const { return _values.find(_entered)->second; }

public:
    // Every value given must have found its field.
    void ExpectAllUsed() const {
        // A misspelt name would otherwise pass unnoticed, since no field would ever ask for it.
        for (const auto& [name, value] : _values)
            if (!_used.contains(name))
                throw std::invalid_argument("the component has no field \"" + name + "\"");
    }

private:
    // Held by reference, so the map must outlive the setter, as it does within SetFields.
    const std::map<std::string, FieldValue, std::less<>>& _values;
    std::string _entered;
    std::set<std::string> _used;
};

} // namespace

void SetFields(Engine::Component& component, const std::map<std::string, FieldValue, std::less<>>& values) {
    FieldSetter setter(values);
    component.Describe(setter);
    setter.ExpectAllUsed();
}

} // namespace Testing
