/*
 * Keeps a test's content in a temporary folder, written as JSON files and opened by the first
 * Load. The constructor registers the game's types and the platform services, so a test need only
 * write files, load a scene and look up objects by path. Saves and logs go to a data folder inside
 * the same temporary folder.
 */
#include "tests/support/content_world.h"

#include "app/types/types.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "platform/stand_ins.h"

#include <fstream>

namespace Testing {

ContentWorld::ContentWorld() {
    App::RegisterTypes(types);
    Platform::ProvideBasics(host, _folder.Path() / "data");
    Platform::ProvideStandIns(host);
    // The framework reads these wherever the game runs.
    Write("AppSettings.json", R"({ "type": "AppSettings", "savePassword": "TestTestTestTestTestTestTestTest" })");
}

void ContentWorld::Write(const std::string& file, std::string_view text) {
    const std::filesystem::path path = _folder.Path() / file;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // a later Load reads it.
    std::ofstream(path) << text;
}

void ContentWorld::WriteBoughtBuildings(const std::vector<std::string>& ids) {
    std::string list;
    for (const std::string& id : ids) {
        // Ids cow and hen give "cow", "hen"; no ids leave an empty buildings array.
        list += (list.empty() ? "\"" : ", \"") + id + "\"";
        Write(id + ".json", R"({ "type": "BuildingItem", "id": ")" + id + R"(", "isAvailable": true,
            "isUnlocked": true, "cost": { "currency": "currencies/money", "amount": 10 } })");
    }
    Write("IdleReferences.json", R"({ "type": "IdleReferences", "moneyCurrency": "currencies/money",
        "ticketCurrency": "currencies/ticket", "diamondCurrency": "currencies/diamond", "keyCurrency": "currencies/key",
        "currencies": ["currencies/money", "currencies/ticket", "currencies/diamond", "currencies/key"],
        "buildings": [)" + list + "] }");
}

Engine::Scene& ContentWorld::Load(std::string_view objects) {
    Write("scenes/Test.json", std::string(R"({ "scene": )") + std::string(objects) + " }");
    // The folder list is fixed by the first Load; later ones rewrite the scene file and load it
    // over the content that is already open.
    if (!_isOpen) {
        std::vector<std::filesystem::path> folders{_folder.Path()};
        if (_isUsingGameContent)
            folders.insert(folders.begin(), std::filesystem::path(MELVRA_SOURCE_FOLDER) / "content");
        Engine::Shared<Engine::Content>().Open(types, folders);
    }
    _isOpen = true;
    Engine::Scene& scene = Engine::Shared<Engine::Scenes>().LoadNow("Test");
    Step();
    return scene;
}

Engine::Object& ContentWorld::Find(std::string_view path) {
    Engine::Object* found = Engine::FindObject(path);
    if (!found)
        throw std::out_of_range("no object " + std::string(path));
    return *found;
}

} // namespace Testing
