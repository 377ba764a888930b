// The base of a manager that lives in a scene and is reached from anywhere: `SoundManager::Instance()->PlaySound(…)`.
// It never creates itself, so the handle is empty while no scene holds one. Of several, the first keeps the role.
// A subclass that overrides OnCreate or OnDestroy calls this class's too. The game has one thread, so no lock is taken.
#pragma once

#include "engine/scene/scenes.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        Role& role = Shared<Role>();
        if (!role.holder && !role.wasSoughtInVain && !World::Current().IsQuitting()) {
            role.holder = FindFirst<T>();
            role.wasSoughtInVain = !role.holder;
        }
        return role.holder;
    }

protected:
    void OnCreate() override { BindInstance(); }

    virtual void BindInstance() {
        if (Role& role = Shared<Role>(); !role.holder)
            role = {.holder = static_cast<T*>(this)};
    }

    void OnDestroy() override {
        if (Role& role = Shared<Role>(); role.holder.Get() == this)
            role = {};
    }

private:
    struct Role {
        Ref<T> holder;
        bool wasSoughtInVain = false; // Spares a search of every scene at each call; a newcomer binds itself.
    };
};

} // namespace VornikStudio
