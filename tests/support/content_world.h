// A test world whose content the test writes itself, file by file, and which knows every type the game does.
//
//     Testing::ContentWorld run;
//     run.Write("currencies/milk.json", R"({ "type": "Currency", "id": "milk" })");
//     run.Load(R"([{ "name": "Pile", "components": { "OutputStorage": { "currencies": ["currencies/milk"] } } }])");
#pragma once

#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
class Scene;
} // namespace Engine

namespace Testing {

class ContentWorld : public TestWorld {
public:
    ContentWorld();

    // The game's own content comes first, so that a test can use its models and templates. Before `Load`.
    void UseGameContent() { _isUsingGameContent = true; }
    void Write(const std::string& file, std::string_view text);
    // Writes references to the four basic currencies and to these buildings, each an item of its own id that is
    // already bought for 10 money.
    void WriteBoughtBuildings(const std::vector<std::string>& ids);
    // Writes the objects as the scene "Test" and loads it; the first frame then runs their start steps.
    Engine::Scene& Load(std::string_view objects);
    static Engine::Object& Find(std::string_view path); // Throws naming the path.
    // Where the game keeps its saves and logs.
    std::filesystem::path DataPath() const { return _folder.Path() / "data"; }

private:
    TempFolder _folder;
    bool _isOpen = false;
    bool _isUsingGameContent = false;
};

} // namespace Testing
