// Turns the contacts of the colliders on its object into events that content can bind: a pad that chimes, sparkles or
// opens a door when someone steps on it. With a tag, only colliders on objects of that tag count. Each collider that
// arrives raises `onEnter`; one that is switched off while inside never raises `onExit`, since physics gives no exit.
#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Engine {

class TriggerEvents : public Component {
public:
    Event<> onEnter;
    Event<> onExit;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Counts(const Collider& other) const;

    std::string _tag;
};

} // namespace Engine
