// The SDK's two ways of having one of something, apart from the game's own: a component that lives on a scene object
// kept for the run, found or made on first use; and a plain object made on first use. Both are one per world.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/type_name.h"

#include <mutex>

namespace ZephrinSDK::Core {

template <class T>
class MonoSingleton : public Engine::Component {
public:
    // Finds the component in the loaded scenes or makes it on a new object; nothing once the game is quitting.
    // A new component's creation hook runs inside this call and may come back here, so the lock is recursive.
    static T* Instance() {
        Role& role = TheRole();
        const std::scoped_lock guard(role.lock);
        if (!role.instance && !role.isQuitting) {
            if (T* found = Engine::FindFirst<T>(Engine::Search::IncludeInactive))
                role.instance = found;
            else
                Engine::Object::Create(Platform::TypeName(typeid(T))).template Add<T>();
        }
        return role.isQuitting ? nullptr : role.instance.Get();
    }
    // Nothing while none has been made.
    static T* Existing() { return TheRole().instance.Get(); }

protected:
    // The first one becomes the instance and stays across scene loads; a later one is removed with its object.
    // False for such a later one, so that a subclass goes no further.
    bool ClaimInstance() {
        Role& role = TheRole();
        const std::scoped_lock guard(role.lock);
        if (role.instance && role.instance.Get() != this) {
            Platform::Log::Warning("Instance of {} already exists, not creating {}", Platform::TypeName(typeid(T)),
                                   GetObject().Name());
            GetObject().Destroy();
            return false;
        }
        role.instance = static_cast<T*>(this);
        GetObject().KeepAcrossLoads();
        return true;
    }

    void OnCreate() override { ClaimInstance(); }
    void OnApplicationQuit() override { TheRole().isQuitting = true; }
    void OnDestroy() override {
        if (Role& role = TheRole(); role.instance.Get() == this)
            role.instance = {};
    }

private:
    struct Role {
        std::recursive_mutex lock;
        Engine::Ref<T> instance;
        bool isQuitting = false;
    };

    static Role& TheRole() { return Engine::Shared<Role>(); }
};

namespace Utilities {

// Made with its default constructor the first time it is asked for.
template <class T>
class Singleton {
public:
    static T& Instance() { return Engine::Shared<T>(); }
};

} // namespace Utilities

} // namespace ZephrinSDK::Core
