// Templates: subtrees of objects, written once in a content file and copied into scenes or spawned at run time.
#pragma once

#include "engine/content/asset.h"
#include "engine/scene/object.h"

namespace Engine {

struct ObjectPlan;

class ObjectTemplate final : public Asset {
public:
    ObjectTemplate();
    ~ObjectTemplate() override;

    // A copy that is in no running scene and gets no callbacks: read designer values from it.
    Object& Prototype() const;

    // A new copy at the template's own pose relative to `parent`, or at the root of the active scene.
    // If it is active its creation steps run inside the call, after `prepare`. Each copy is read afresh from the
    // template's plan, so that its references to objects within it name its own.
    Object& Instantiate(Object* parent = nullptr, const std::function<void(Object&)>& prepare = {}) const;

    // What its file says, with the templates it uses applied. Null while it is being read.
    const ObjectPlan* Plan() const { return _plan.get(); }

private:
    void OnLoaded() override;

    std::unique_ptr<ObjectPlan> _plan;
    std::unique_ptr<Scene> _prototype;
};

// The object itself, or its component of type `T`.
template <class T>
T& PartOf(Object& object) {
    if constexpr (std::is_same_v<T, Object>)
        return object;
    else
        return object.Require<T>();
}

// A field that names a template whose root carries a `T`.
template <class T = Object>
class Template {
public:
    Template() = default;
    Template(const ObjectTemplate& source) : _source(source) {}
    template <class U>
    explicit Template(const Template<U>& other) : _source(other ? &other.Source() : nullptr) {}

    explicit operator bool() const { return static_cast<bool>(_source); }
    bool operator==(const Template&) const = default;

    const ObjectTemplate& Source() const { return *_source; }
    T& Prototype() const { return PartOf<T>(_source->Prototype()); }
    T& Instantiate(Object* parent = nullptr) const { return PartOf<T>(_source->Instantiate(parent)); }

private:
    Ref<const ObjectTemplate> _source;
};

} // namespace Engine
