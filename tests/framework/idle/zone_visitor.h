// A player for tests of zones and buildings, built in code: it stands still when told to, and counts the bills it
// throws. Unlike the stand-in of content worlds, it wires nothing.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "framework/idle/characters/character.h"
#include "framework/idle/characters/player_character.h"

namespace Testing {

class ZoneVisitor : public VornikStudio::Character, public VornikStudio::IPlayerCharacter {
public:
    static constexpr float kSecondsBetweenBills = 0.06f;
    static constexpr Engine::Vec3 kAway{20, 0, 0};

    bool isStopped = true;
    int billsThrown = 0;

    static ZoneVisitor& Create() {
        Engine::Object& object = Engine::Object::Create("Player");
        object.SetPosition(kAway);
        object.Add<Engine::SphereCollider>();
        return object.Add<ZoneVisitor>();
    }

    void MoveTo(Engine::Vec3 position) { GetObject().SetPosition(position); }

    Character& GetCharacter() override { return *this; }
    bool IsCharacterStopped() const override { return isStopped; }
    bool IsCleaningWithVacuum() const override { return false; }
    Engine::Routine DropMoney(Engine::Vec3 /*targetPosition*/) override {
        ++billsThrown;
        co_await Engine::Seconds(kSecondsBetweenBills);
    }

protected:
    // It has no brain or stacks to wire.
    void OnCreate() override {}
    void OnStart() override {}
};

} // namespace Testing
