// The loaded scenes, and searches across them in a stable order: scenes as loaded, objects depth first.
// Reach it as `Shared<Scenes>()`. The scene called "Name" is the content file "scenes/Name.json".
#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace Engine {

class Scenes final : public System {
public:
    Scenes();
    ~Scenes() override;

    Event<Scene&> onLoaded; // After the scene's creation steps, before its start steps.
    Event<const std::string&> onUnloaded;

    // Beside those already loaded, at the end of this frame or, if others are queued, a later one. Await the result
    // or ask it. A scene loaded as `Active` takes in what its creation steps spawn.
    enum class As { Active, Additional };
    RoutineHandle Load(std::string name, As role = As::Additional);
    RoutineHandle Unload(std::string name);
    Scene& LoadNow(const std::string& name, As role = As::Active); // Throws ContentError.

    Scene* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& All() const { return _scenes; }
    Scene& Persistent() const { return *_scenes.front(); }
    Scene& Active() const; // Where new parentless objects go.
    void SetActive(Scene& scene) { _active = scene; }

    // Every loaded scene, and the objects of the persistent one, with their callbacks: the end of a run.
    void UnloadAll();

private:
    void Step() override;
    void UnloadNow(Scene& scene);
    RoutineHandle Enqueue(std::function<void()> work);

    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _active;
    std::vector<std::shared_ptr<std::function<void()>>> _queue;
};

Object* FindObject(std::string_view path); // Names from a root joined by '/'; inactive objects count.
Object* FindWithTag(std::string_view tag); // The first active one.
std::size_t ObjectCount();

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const auto& scene : Shared<Scenes>().All())
        for (const Object* root : scene->Roots())
            if (search == Search::IncludeInactive || root->IsActiveSelf())
                root->Collect(found, search);
    return found;
}

template <class T>
T* FindFirst(Search search = Search::ActiveOnly) {
    const std::vector<T*> found = FindAll<T>(search);
    return found.empty() ? nullptr : found.front();
}

} // namespace Engine
