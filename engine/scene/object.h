// A named node of a scene, with a pose, children and components. Scenes own objects and objects own components;
// everything else holds a `Ref`. Raw pointers from searches are good until the end of the frame.
#pragma once

#include "engine/base/tracked.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { WorldPose, LocalPose };

class Object final : public Tracked {
public:
    // A new, active, empty object below `parent`, or at the root of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    Object(std::string name, Scene& scene);
    Object(const Object&) = delete;
    ~Object() override;

    // Identity
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const; // Names from the root, joined by '/'.
    int Id() const { return _id; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    const std::string& Layer() const { return _layer; } // By name; empty unless content says otherwise.
    void SetLayer(std::string layer) { _layer = std::move(layer); }
    Scene& GetScene() const { return *_scene; }

    // Life
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; } // It and all its ancestors.
    void SetActive(bool active);
    void Destroy();                 // With its children, at the end of the frame.
    void KeepAcrossLoads();         // Makes it a root of the scene that is never unloaded.
    void MoveToScene(Scene& scene); // As a root, keeping its world pose.

    // Hierarchy
    Object* Parent() const { return _parent; }
    const std::vector<Object*>& Children() const { return _children; } // Copy it before a loop that reparents.
    Object& Child(std::size_t index) const;
    Object* Find(std::string_view path) const;   // A descendant, by names joined with '/'.
    bool IsWithin(const Object& ancestor) const; // True for the ancestor itself too.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index); // Held to the valid range.

    // Pose, relative to the parent
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Pose in the world
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(Facing(point - Position())); }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const {
        if (_poseIsStale)
            RefreshPose();
        return _worldMatrix;
    }
    // Differs from its last reading whenever the world pose may have changed.
    std::uint32_t PoseVersion() const {
        WorldMatrix();
        return _poseVersion;
    }

    // Components. `T` may be a base class or an interface; searches go depth first and start with this object.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component); // On an active object, creates it inside the call.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* Get() const;
    template <class T>
    T& Require() const; // Throws, naming the object and the type.
    template <class T>
    T* GetInParents() const;
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    void Collect(std::vector<T*>& found, Search search) const;

private:
    friend class Lifecycle;
    friend class Scene;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<Object*>& Siblings() const;
    void Relink(Object* parent, Scene& scene, Keep keep);
    void JoinScene(Scene& scene);
    void MarkPoseStale();
    void RefreshPose() const;

    std::string _name;
    std::string _tag;
    std::string _layer;
    Scene* _scene;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _slotInScene = 0;
    int _id;
    bool _activeSelf = true;
    bool _active = false;
    bool _destroyed = false;

    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    mutable Mat4 _worldMatrix{1};
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _poseIsStale = true;
};

template <class T>
T* Object::Get() const {
    for (const auto& component : _components)
        if (T* found = dynamic_cast<T*>(component.get()))
            return found;
    return nullptr;
}

template <class T>
T& Object::Require() const {
    T* found = Get<T>();
    if (!found)
        ThrowMissing(typeid(T));
    return *found;
}

template <class T>
T* Object::GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
}

template <class T>
T* Object::GetInChildren(Search search) const {
    if (T* found = Get<T>())
        return found;
    for (const Object* child : _children)
        if (search == Search::IncludeInactive || child->_activeSelf)
            if (T* found = child->GetInChildren<T>(search))
                return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(Search search) const {
    std::vector<T*> found;
    Collect(found, search);
    return found;
}

template <class T>
void Object::Collect(std::vector<T*>& found, Search search) const {
    for (const auto& component : _components)
        if (T* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    for (const Object* child : _children)
        if (search == Search::IncludeInactive || child->_activeSelf)
            child->Collect(found, search);
}

} // namespace Engine
