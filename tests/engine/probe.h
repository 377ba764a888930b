// A component that writes down each callback it gets, as "name.step", in one journal that a test reads.
#pragma once

#include "engine/scene/object.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

using Journal = std::vector<std::string>;

class Probe : public Engine::Component {
public:
    Probe(Journal& journal, std::string name, int order = 0)
        : _journal(journal), _name(std::move(name)), _order(order) {}

    int ExecutionOrder() const override { return _order; }

    std::function<void()> onUpdate; // Runs inside OnUpdate, after the note.

private:
    void Note(const char* step) { _journal.push_back(_name + "." + step); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate)
            onUpdate();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }

    Journal& _journal;
    std::string _name;
    int _order;
};

} // namespace Testing
