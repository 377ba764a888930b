// Makes dormant objects from plans. Every object and component of a file comes first and their fields after, so
// that a field may name anything in the file, wherever it is written.
#pragma once

#include "engine/content/object_plan.h"

namespace Engine {

class Scene;

class ObjectReader {
public:
    // A prototype's references to the scenes' roots may be missing; a live copy's must be there.
    enum class Mode { Prototype, Live };

    ObjectReader(Content& content, Mode mode) : _content(content), _mode(mode) {}

    Object& Add(Scene& scene, const ObjectPlan& plan, Object* parent);

    // Reads the fields of every component added so far. Throws ContentError with a line for each mistake.
    void ReadFields();

private:
    struct Waiting {
        Ref<Component> component;
        const ComponentPlan* plan;
    };

    Content& _content;
    Mode _mode;
    std::vector<Waiting> _waiting;
};

} // namespace Engine
