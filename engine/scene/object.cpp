/*
 * Creates objects, links them into the hierarchy and works out their poses. A scene's list owns
 * each object, while a raw pointer in one sibling list, the parent's children or the scene's
 * roots, gives its place; a later change of parent or scene goes through `Relink`, which keeps the
 * two in step. Pose setters store local values and mark the subtree stale, and the world matrix is
 * rebuilt on the next read. Changes to the active flag or the links end in `Wake`.
 */
#include "engine/scene/object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "platform/type_name.h"

#include <glm/gtc/matrix_transform.hpp>

#include <stdexcept>

namespace Engine {
namespace {

// A zero scale has no inverse; what it squashes stays at the origin.
Vec3 Divided(Vec3 value, Vec3 scale) {
    Vec3 result(0);
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return result;
}

void Wake(Object& object) {
    Object* const root = &object;
    Shared<Lifecycle>().Wake(std::span(&root, 1));
}

} // namespace

Object& Object::Create(std::string name, Object* parent) {
    Scene& scene = parent ? parent->GetScene() : Shared<Scenes>().Active();
    Object& object = scene.AddDormant(std::move(name), parent);
    Wake(object);
    return object;
}

Object::Object(std::string name, Scene& scene)
    : _name(std::move(name)), _scene(&scene), _id(Shared<Lifecycle>().NextId()) {}

// Handles read as empty while the components go, last first.
Object::~Object() {
    EndLife();
    while (!_components.empty())
        _components.pop_back();
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active)
        Wake(*this);
}

void Object::Destroy() {
    Shared<Lifecycle>().Doom(*this);
}

void Object::KeepAcrossLoads() {
    MoveToScene(Shared<Scenes>().Persistent());
}

void Object::MoveToScene(Scene& scene) {
    if (_parent || _scene != &scene)
        Relink(nullptr, scene, Keep::WorldPose);
}

Object& Object::Child(std::size_t index) const {
    if (index >= _children.size())
        throw std::out_of_range(
            fmt::format("\"{}\" has {} children, so it has no child {}", Path(), _children.size(), index));
    return *_children[index];
}

Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    for (std::size_t start = 0; at && start <= path.size();) {
        // For "a/b", `end` is 1 and then 3, and `start` goes 0, 2, 4, which is past the size and
        // ends the loop. Each step takes the first child of that name and never goes back to try a
        // namesake.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        const auto found =
            std::ranges::find_if(at->_children, [&](const Object* child) { return child->_name == name; });
        at = found == at->_children.end() ? nullptr : *found;
        start = end + 1;
    }
    return const_cast<Object*>(at);
}

bool Object::IsWithin(const Object& ancestor) const {
    for (const Object* at = this; at; at = at->_parent)
        if (at == &ancestor)
            return true;
    return false;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == _parent)
        return;
    // `IsWithin` counts the object itself, so this refuses both a loop through a descendant and an
    // object as its own parent.
    if (parent && parent->IsWithin(*this))
        throw std::invalid_argument(
            fmt::format("\"{}\" cannot go below \"{}\", which is within it", Path(), parent->Path()));
    Relink(parent, parent ? parent->GetScene() : *_scene, keep);
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the removal: with A, B, C, moving A to 1 gives B, A, C, and an
    // index of 2 or more puts it last.
    const auto at = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + at, this);
}

void Object::SetLocalPosition(Vec3 position) {
    // An equal value leaves the matrices below and `PoseVersion` as they are.
    if (position != _position) {
        _position = position;
        MarkPoseStale();
    }
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation != _rotation) {
        _rotation = rotation;
        MarkPoseStale();
    }
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale != _scale) {
        _scale = scale;
        MarkPoseStale();
    }
}

Quat Object::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Object::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // `Rotation` puts the parent's on the left, so its inverse goes on the left here to cancel it.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

// Undoes each parent's pose in turn, which also holds where a zero scale leaves the matrix without an inverse.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Reverses `RefreshPose` step by step: with position 10, no rotation and scale 2 on an axis,
    // local 1 lies at 12 in the parent, and (12 - 10) / 2 gives 1 again.
    return Divided(glm::inverse(_rotation) * (inParent - _position), _scale);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    if (!component)
        throw std::invalid_argument(fmt::format("\"{}\" was given no component to attach", Path()));
    component->_object = this;
    // Refers to the component and not to its slot, so it stays good if callbacks attach more and
    // the vector grows.
    Component& attached = *_components.emplace_back(std::move(component));
    if (_active)
        Shared<Lifecycle>().Refresh(attached);
    return attached;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", Path(), Platform::TypeName(type)));
}

std::vector<Object*>& Object::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

void Object::Relink(Object* parent, Scene& scene, Keep keep) {
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // `Siblings` goes by `_parent` and `_scene`, so the object must leave its old list before
    // either changes, and join the new one after both have.
    std::erase(Siblings(), this);
    if (&scene != _scene)
        JoinScene(scene);
    _parent = parent;
    Siblings().push_back(this);
    if (keep == Keep::WorldPose) {
        _position = parent ? parent->ToLocal(position) : position;
        _rotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
        _scale = parent ? Divided(scale, parent->WorldScale()) : scale;
    }
    MarkPoseStale();
    // Last, since callbacks may run here and must see the finished links and pose.
    Wake(*this);
}

// With all that lies below it.
void Object::JoinScene(Scene& scene) {
    scene.Adopt(_scene->Release(*this));
    for (Object* child : _children)
        child->JoinScene(scene);
}

// Whatever is stale has only stale descendants, so the walk stops there.
void Object::MarkPoseStale() {
    if (std::exchange(_poseIsStale, true))
        return;
    for (Object* child : _children)
        child->MarkPoseStale();
}

void Object::RefreshPose() const {
    const Mat4 local = glm::scale(glm::translate(Mat4(1), _position) * glm::mat4_cast(_rotation), _scale);
    // Asking the parent refreshes it first, so a fresh object has no stale ancestor, which is what
    // lets `MarkPoseStale` stop early.
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _poseIsStale = false;
    ++_poseVersion;
}

} // namespace Engine
