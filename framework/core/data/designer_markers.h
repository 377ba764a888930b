// Components that only label objects for designers and their tools. The running game asks nothing of them.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class UniqueIdComponent : public Component {
public:
    std::string uniqueId;

    void Describe(Fields& fields) override { fields("uniqueId", uniqueId); }

    // For tools; the game itself neither fills nor reads it.
    static std::map<std::string, Ref<UniqueIdComponent>>& AllGuids() {
        return Shared<std::map<std::string, Ref<UniqueIdComponent>>>();
    }
};

class GeneratedItem : public Component {
public:
    std::vector<Ref<Object>> items;

    void Describe(Fields& fields) override { fields("items", items); }
};

class DebuggableGizmos : public Component {};
class ImageGenerator : public Component {};

// How an editor should offer a designer field: from the ids of the database named `binder`, or as a tag picker.
// The game never reads them. A class that wants one shown puts it beside the field as a status, which inspection
// writes out and loading skips:
//
//     fields("saveID", saveID).Status("saveIDPicker", DatabaseAttribute{"SaveIDDatabase"});
struct DatabaseAttribute {
    std::string binder;

    void Describe(Fields& fields) { fields("binder", binder); }
};

struct TagAttribute {
    void Describe(Fields&) {}
};

} // namespace VornikStudio
