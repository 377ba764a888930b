/*
 * Loads and unloads scenes and searches across them. The constructor puts the persistent scene
 * first in the list, where it stays. `Load` and `Unload` only queue their work; `Step` runs one
 * piece per call, and the routine they return ends when the last hold on that piece is gone.
 * `UnloadNow` and `UnloadAll` doom the roots and have `Lifecycle` carry that out at once.
 */
#include "engine/scene/scenes.h"

#include "engine/content/scene_reader.h"
#include "engine/routines/fiber.h"
#include "engine/scene/lifecycle.h"
#include "platform/log.h"

#include <stdexcept>

namespace Engine {
namespace {

constexpr std::string_view kPersistentName = "Persistent";

// Ends once the queue has carried out its piece of work.
Routine AwaitWork(std::weak_ptr<std::function<void()>> work) {
    // Expiry tells that the work is over, not that it succeeded: failed work and work dropped by
    // `UnloadAll` expire too.
    co_await Until([work] { return work.expired(); });
}

template <class Visit>
Object* FindDepthFirst(Object& object, const Visit& matches) {
    if (matches(object))
        return &object;
    for (Object* child : object.Children())
        if (Object* found = FindDepthFirst(*child, matches))
            return found;
    return nullptr;
}

} // namespace

Scenes::Scenes() : System(Phase::EndOfFrame) {
    _scenes.push_back(std::make_unique<Scene>(std::string(kPersistentName)));
}

Scenes::~Scenes() = default;

RoutineHandle Scenes::Load(std::string name, As role) {
    return Enqueue([this, name = std::move(name), role] { LoadNow(name, role); });
}

RoutineHandle Scenes::Unload(std::string name) {
    return Enqueue([this, name = std::move(name)] {
        // Looked up when the work runs, so a load queued earlier has had its turn.
        if (Scene* scene = Find(name))
            UnloadNow(*scene);
        else
            Platform::Log::Error("cannot unload the scene \"{}\", which is not loaded", name);
    });
}

Scene& Scenes::LoadNow(const std::string& name, As role) {
    // Listed only once it is read, so a throw from the reader leaves the list as it was.
    auto read = std::make_unique<Scene>(name);
    ReadSceneFile(*read);
    Scene& scene = *_scenes.emplace_back(std::move(read));
    // Set before the wake, so that parentless objects created in callbacks land in this scene.
    if (role == As::Active)
        _active = scene;
    // Copied because callbacks may add roots while `Wake` still reads the span.
    const std::vector<Object*> roots = scene.Roots();
    Shared<Lifecycle>().Wake(roots);
    onLoaded(scene);
    return scene;
}

Scene* Scenes::Find(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

// With no active scene chosen, the latest loaded one serves, or the persistent one before any.
Scene& Scenes::Active() const {
    if (Scene* active = _active.Get())
        return *active;
    return *_scenes.back();
}

void Scenes::UnloadAll() {
    _queue.clear();
    while (_scenes.size() > 1)
        UnloadNow(*_scenes.back());
    for (Object* root : std::vector(Persistent().Roots()))
        root->Destroy();
    Shared<Lifecycle>().DestroyDoomed();
}

// One piece of queued work a frame.
void Scenes::Step() {
    if (_queue.empty())
        return;
    const std::shared_ptr<std::function<void()>> work = std::move(_queue.front());
    // Taken off the queue before it runs, so the work may queue more; `work` is then the sole
    // owner, and its end releases the waiting routine.
    _queue.erase(_queue.begin());
    Guarded(this, *work);
}

void Scenes::UnloadNow(Scene& scene) {
    if (&scene == &Persistent())
        throw std::logic_error("the persistent scene is never unloaded");
    // Copied because the scene is gone by the time `onUnloaded` needs its name.
    const std::string name = scene.Name();
    for (Object* root : std::vector(scene.Roots()))
        root->Destroy();
    // Must come while the scene still exists, since its destructor makes no callbacks.
    Shared<Lifecycle>().DestroyDoomed();
    std::erase_if(_scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
    onUnloaded(name);
}

RoutineHandle Scenes::Enqueue(std::function<void()> work) {
    auto queued = std::make_shared<std::function<void()>>(std::move(work));
    _queue.push_back(queued);
    return Fiber::Start(AwaitWork(queued), *this);
}

Object* FindObject(std::string_view path) {
    for (const auto& scene : Shared<Scenes>().All())
        if (Object* found = scene->Find(path))
            return found;
    return nullptr;
}

Object* FindWithTag(std::string_view tag) {
    // Unlike `FindObject`, this passes over inactive objects.
    const auto matches = [tag](const Object& object) { return object.IsActive() && object.Tag() == tag; };
    for (const auto& scene : Shared<Scenes>().All())
        for (Object* root : scene->Roots())
            if (Object* found = FindDepthFirst(*root, matches))
                return found;
    return nullptr;
}

std::size_t ObjectCount() {
    std::size_t count = 0;
    for (const auto& scene : Shared<Scenes>().All())
        count += scene->ObjectCount();
    return count;
}

} // namespace Engine
