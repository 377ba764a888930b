/*
 * Runs the economy's inventory over two temporary folders, one for content and one for saves. The
 * constructor writes the basic settings, currencies and references, then makes a world; Start
 * opens the content and creates the inventory. Restart replaces only the world, so files in both
 * folders carry over to the next run.
 */
#include "tests/support/economy_world.h"

#include "app/types/types.h"
#include "engine/scene/object.h"
#include "platform/stand_ins.h"
#include "tests/support/field_setter.h"

#include <fmt/format.h>

#include <fstream>

namespace Testing {

EconomyWorld::EconomyWorld(std::string_view references) {
    Write("AppSettings", R"({ "type": "AppSettings", "savePassword": "testtesttesttesttesttesttesttest" })");
    Write("GameSettings", R"({ "type": "GameSettings", "ticketCurrency": "currencies/ticket" })");
    for (const char* id : {"money", "ticket", "diamond", "key"})
        Write(fmt::format("currencies/{}", id), fmt::format(R"({{ "type": "Currency", "id": "{}" }})", id));
    // The caller's text goes in as further members after a comma, which is left out when there is
    // no text: a trailing comma would break the JSON.
    Write("IdleReferences", fmt::format(R"({{ "type": "IdleReferences",
        "moneyCurrency": "currencies/money", "ticketCurrency": "currencies/ticket",
        "diamondCurrency": "currencies/diamond", "keyCurrency": "currencies/key",
        "currencies": ["currencies/money", "currencies/ticket", "currencies/diamond", "currencies/key"]{}{} }})",
                                        references.empty() ? "" : ", ", references));
    MakeWorld();
}

EconomyWorld::~EconomyWorld() = default;

void EconomyWorld::MakeWorld() {
    // The old world is destroyed before the new one is built; assigning alone would build the
    // second while the first still exists.
    _world.reset();
    _world = std::make_unique<TestWorld>();
    _isOpen = false;
    App::RegisterTypes(_world->types);
    Platform::ProvideBasics(_world->host, _data.Path());
    Platform::ProvideStandIns(_world->host);
}

void EconomyWorld::Write(std::string_view path, std::string_view json) {
    const std::filesystem::path file = _content.Path() / fmt::format("{}.json", path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
}

void EconomyWorld::Open() {
    // The exchange returns the old flag: false on the first call, which opens the content, and
    // true later, which skips it. MakeWorld clears the flag for a new world.
    if (!std::exchange(_isOpen, true))
        Engine::Shared<Engine::Content>().Open(_world->types, {_content.Path()});
}

VornikStudio::IdleInventory& EconomyWorld::Start() {
    Open();
    Engine::Object& object = Engine::Object::Create("IdleInventory");
    auto& inventory = object.Add<VornikStudio::IdleInventory>();
    inventory.Init();
    return inventory;
}

VornikStudio::IdleInventory& EconomyWorld::Restart() {
    MakeWorld();
    return Start();
}

VornikStudio::Currency& EconomyWorld::Money() const {
    return Load<VornikStudio::Currency>("currencies/money");
}

VornikStudio::Currency& EconomyWorld::Ticket() const {
    return Load<VornikStudio::Currency>("currencies/ticket");
}

} // namespace Testing
