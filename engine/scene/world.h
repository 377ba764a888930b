// One run of the game: its clock, scenes, systems and whatever else lasts for the run. There is one at a time.
// The application (or a test) makes it and calls `Step` once a frame; nothing in it needs a screen.
#pragma once

#include "engine/base/event.h"
#include "platform/host.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Engine {

class TypeRegistry;

// Engine machinery that runs at a fixed place in the frame. It joins the frame when first asked for with `Shared`.
class System : public Tracked {
public:
    // In frame order. OnPhysicsStep comes before each Physics step, OnUpdate before Routines, OnLateUpdate before
    // Cameras.
    enum class Phase { Input, Physics, Routines, Tweens, Movement, Animation, Cameras, Presentation, EndOfFrame };

    explicit System(Phase phase) : _phase(phase) {}
    Phase GetPhase() const { return _phase; }
    virtual void Step() = 0;

private:
    Phase _phase;
};

class World {
public:
    struct Options {
        std::vector<std::filesystem::path> contentFolders; // A later folder's file hides an earlier one's.
        std::uint64_t seed = 1;
    };

    // Both `host` and `types` outlive the world.
    World(Platform::Host& host, const TypeRegistry& types, Options options);
    World(const World&) = delete;
    ~World();

    static World& Current();
    Platform::Host& GetHost() const { return _host; }

    void Step(float realSeconds);

    // From the application to every active component.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit(); // Focus loss, pause, then the quit step; once.

    bool IsFocused() const { return _focused; }
    bool IsQuitting() const { return _quitting; }
    void RequestQuit() { _quitRequested = true; } // Asks the application to close.
    bool IsQuitRequested() const { return _quitRequested; }

    // Runs `action` at the start of the next frame, first in first out, unless `owner` is gone by then.
    void Post(const Tracked* owner, std::function<void()> action);

    template <class T>
    T& Get() {
        static const std::size_t slot = NextSlot();
        if (slot < _slots.size() && _slots[slot])
            return *static_cast<T*>(_slots[slot]);
        auto made = std::make_shared<T>();
        if constexpr (std::is_base_of_v<System, T>)
            _systems.push_back(made.get());
        Keep(slot, made);
        return *made;
    }

private:
    struct Kept {
        std::size_t slot;
        std::shared_ptr<void> value;
    };

    static std::size_t NextSlot();
    void Keep(std::size_t slot, std::shared_ptr<void> value);
    void Run(System::Phase phase);

    Platform::Host& _host;
    std::vector<void*> _slots;
    std::vector<Kept> _kept;
    std::vector<System*> _systems;
    std::vector<std::pair<Life, std::function<void()>>> _posted;
    bool _paused = false;
    bool _focused = true;
    bool _quitting = false;
    bool _quitRequested = false;
};

// The run's one `T`, default-constructed at first use: the home of systems and of all that would be static.
template <class T>
T& Shared() {
    return World::Current().Get<T>();
}

// Something the platform provides: the clock, input, the save store, an outside service.
template <class T>
T& Service() {
    return World::Current().GetHost().Get<T>();
}

} // namespace Engine
