/*
 * Loads a scene from its JSON file by planning the whole document first, then adding an object
 * tree for each planned root, and reading fields last.
 */
#include "engine/content/scene_reader.h"

#include "engine/content/content.h"
#include "engine/content/object_reader.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

namespace Engine {

void ReadSceneFile(Scene& scene) {
    Content& content = Shared<Content>();
    const std::string path = "scenes/" + scene.Name();
    const std::string file = path + ".json";
    const Platform::Json& document = content.Document(path);
    if (!document.is_object() || !document.contains("scene"))
        throw ContentError(fmt::format("{}: expected {{ \"scene\": [objects] }}", file));
    for (const auto& [key, value] : document.items())
        if (key != "scene")
            throw ContentError(
                fmt::format("{}: {}: there is no such field; a scene file holds only \"scene\"", file, key));

    ObjectPlanner planner(content);
    const std::vector<ObjectPlan> roots = planner.PlanScene(document["scene"], file);
    // Planning mistakes end the load here, before anything has been added to the scene.
    planner.ThrowMistakes();
    ObjectReader reader(content, ObjectReader::Mode::Live);
    for (const ObjectPlan& root : roots)
        reader.Add(scene, root, nullptr);
    // Runs once the last root is in place, so a field in the first root may name an object in a
    // later one.
    reader.ReadFields();
}

} // namespace Engine
