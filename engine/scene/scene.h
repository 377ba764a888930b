// A set of objects that are loaded and unloaded together. It owns them all, children included.
#pragma once

#include "engine/scene/object.h"

namespace Engine {

class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    ~Scene() override;

    const std::string& Name() const { return _name; }
    const std::vector<Object*>& Roots() const { return _roots; }
    Object* Find(std::string_view path) const;
    std::size_t ObjectCount() const { return _objects.size(); }

    // Adds an object that gets no callbacks until `Lifecycle::Wake`, so that a loader can fill it in first.
    Object& AddDormant(std::string name, Object* parent);

private:
    friend class Lifecycle;
    friend class Object;

    void Adopt(std::unique_ptr<Object> object);
    std::unique_ptr<Object> Release(Object& object);

    std::string _name;
    std::vector<Object*> _roots;
    std::vector<std::unique_ptr<Object>> _objects;
};

} // namespace Engine
