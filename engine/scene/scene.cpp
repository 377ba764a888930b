#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

// Objects of a scene that ends this way get no callbacks; the scene's unloading has made them already.
Scene::~Scene() {
    _roots.clear();
    while (!_objects.empty())
        _objects.pop_back();
}

Object* Scene::Find(std::string_view path) const {
    const std::string_view rootName = path.substr(0, path.find('/'));
    const std::string_view rest = rootName.size() < path.size() ? path.substr(rootName.size() + 1) : "";
    for (Object* root : _roots) {
        if (root->Name() != rootName)
            continue;
        if (rest.empty())
            return root;
        if (Object* found = root->Find(rest))
            return found;
    }
    return nullptr;
}

Object& Scene::AddDormant(std::string name, Object* parent) {
    if (parent && &parent->GetScene() != this)
        throw std::invalid_argument(fmt::format("\"{}\" cannot go below \"{}\", which is in another scene than \"{}\"",
                                                name, parent->Path(), _name));
    auto made = std::make_unique<Object>(std::move(name), *this);
    Object& object = *made;
    Adopt(std::move(made));
    object._parent = parent;
    object.Siblings().push_back(&object);
    return object;
}

void Scene::Adopt(std::unique_ptr<Object> object) {
    object->_scene = this;
    object->_slotInScene = _objects.size();
    _objects.push_back(std::move(object));
}

// The last object takes the place of the one that leaves: searches go by the hierarchy, not by this list.
std::unique_ptr<Object> Scene::Release(Object& object) {
    const std::size_t slot = object._slotInScene;
    std::unique_ptr<Object> released = std::move(_objects[slot]);
    if (slot + 1 != _objects.size()) {
        _objects[slot] = std::move(_objects.back());
        _objects[slot]->_slotInScene = slot;
    }
    _objects.pop_back();
    return released;
}

} // namespace Engine
