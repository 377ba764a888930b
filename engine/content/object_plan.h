// What the files say an object is, once its template, overrides and copies are applied: the step between the JSON
// and real objects. Templates keep theirs, so that every copy and every scene that uses one starts from it.
#pragma once

#include "engine/content/type_registry.h"
#include "engine/math/vectors.h"
#include "platform/json.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace Engine {

class Content;

// Where a value was written. Its plain paths ("Pile/Sign") start from the root of that file.
struct Origin {
    static constexpr int kSceneRoots = -1;

    std::string file;             // "buildings/well.json"
    int rootLevels = kSceneRoots; // How far above the object that carries the value its file's root is.
};

struct ComponentPlan {
    std::string key; // "Well", or "Well#2" for a second one.
    const TypeRegistry::ComponentType* type = nullptr;
    Platform::Json fields = Platform::Json::object();   // A later file's value replaces an earlier one whole.
    std::map<std::string, Origin, std::less<>> origins; // Of each field.
    Origin origin;                                      // Of the component itself.
};

struct ObjectPlan {
    std::string name;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    bool active = true;
    std::string tag;
    std::string layer;
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;
};

// Reads objects as files write them, and notes every mistake, each naming the file, the object and the field.
class ObjectPlanner {
public:
    explicit ObjectPlanner(Content& content) : _content(content) {}

    // The objects of a scene file's "scene" list.
    std::vector<ObjectPlan> PlanScene(const Platform::Json& list, const std::string& file);
    // The one object of a template file.
    std::optional<ObjectPlan> PlanTemplate(const Platform::Json& json, const std::string& file);

    // Throws one ContentError with a line for each mistake, if there was any.
    void ThrowMistakes() const;

private:
    // Where an object is written.
    struct Place {
        std::string file;
        std::string objectPath;
        int depth; // Below the root of the file; Origin::kSceneRoots throughout a scene.
    };
    class Reader;

    std::string NameOf(const Platform::Json& json);
    std::vector<ObjectPlan> Plan(const Platform::Json& json, const std::string& file, const std::string& parentPath,
                                 int depth);
    void Change(ObjectPlan& plan, Reader& reader, const Place& place);
    void ChangeComponents(ObjectPlan& plan, Reader& reader, const Place& place);
    void ChangeChildren(ObjectPlan& plan, Reader& reader, const Place& place);
    void ChangeDescendants(ObjectPlan& plan, Reader& reader, const Place& place);
    std::vector<ObjectPlan> Copy(const ObjectPlan& plan, Reader& reader, const Place& place);
    void CheckNames(const std::vector<ObjectPlan>& siblings, const Place& parent);

    Content& _content;
    std::vector<std::string> _mistakes;
};

} // namespace Engine
