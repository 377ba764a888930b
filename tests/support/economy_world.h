// A run of the economy over designer files and saves of its own. A test writes the items it needs as content, starts
// the inventory, and may restart the run over the same saves, as a player who closes and reopens the game.
//
//     Testing::EconomyWorld run;
//     run.Write("farm/cow", R"({ "type": "BuildingItem", "id": "cow" })");
//     VornikStudio::IdleInventory& inventory = run.Start();
#pragma once

#include "framework/idle/economy/idle_inventory.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <memory>
#include <string_view>

namespace Testing {

class EconomyWorld {
public:
    // Currencies "currencies/money", "currencies/ticket", "currencies/diamond" and "currencies/key", and references
    // that list them and whatever `references` adds: `"buildings": ["farm/cow"]`.
    explicit EconomyWorld(std::string_view references = "");
    ~EconomyWorld();

    void Write(std::string_view path, std::string_view json); // Without ".json".

    // Opens the content; `Start` does it when it has not been done.
    void Open();
    // Runs the inventory's `Init`.
    VornikStudio::IdleInventory& Start();
    // A new run over the same content folder and saves.
    VornikStudio::IdleInventory& Restart();

    template <class T>
    T& Load(std::string_view path) const;

    VornikStudio::Currency& Money() const;
    VornikStudio::Currency& Ticket() const;
    TestWorld& World() const { return *_world; }

private:
    void MakeWorld();

    TempFolder _content;
    TempFolder _data;
    std::unique_ptr<TestWorld> _world;
    bool _isOpen = false;
};

} // namespace Testing

#include "engine/content/content.h"

template <class T>
T& Testing::EconomyWorld::Load(std::string_view path) const {
    return Engine::LoadAsset<T>(path);
}
