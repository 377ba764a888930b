// Finds what a field names from the object that carries it: other objects, their components, the children of one,
// and the methods that components offer to events. docs/content.md lists the written forms.
#pragma once

#include "engine/content/fields.h"
#include "engine/content/object_plan.h"

#include <any>
#include <stdexcept>

namespace Engine {

// What cannot be found, in words for the message.
class Unresolved : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReferenceFinder {
public:
    // A prototype is in no loaded scene, so what it names from the scenes' roots may not be there yet; it is left
    // empty, and each copy looks again.
    ReferenceFinder(Object& carrier, const Origin& origin, const TypeRegistry& types, bool isPrototype);

    // Null only for the case above; throws Unresolved for anything else that is not there.
    Tracked* Find(std::string_view written, const Fields::Target& wanted) const;
    // For "Slots/*": a reference to each child of Slots.
    Platform::Json Children(std::string_view written) const;
    // The method `call` of the component that `target` names, or of the first component there that offers one.
    std::optional<Fields::Binding> Bind(std::string_view target, std::string_view call, std::any with) const;

private:
    struct Split {
        std::string_view object;
        std::string_view component; // "BoxCollider#2"; empty for none.
    };

    static Split SplitTarget(std::string_view written);
    Object* FindObject(std::string_view path) const;
    Object& FileRoot() const;
    Component& FindComponent(const Object& object, std::string_view key, std::string_view written) const;

    Object& _carrier;
    const Origin& _origin;
    const TypeRegistry& _types;
    bool _isPrototype;
};

} // namespace Engine
