// A land's upgrade list as content, for the tests of its rows, tabs, pop-up and opener: a Player tab with a hire row
// and three character rows, a Farm tab with the land's income row, and a Machine tab with a building row, over an
// economy of a player, a farmer who follows the player's lines, a shed and the income. The opener names every tab but
// the Machine tab, which it finds by type. `Load` writes the scene and loads it after the economy has started. A buy
// button greys and lies flat while it cannot be used, and a price that cannot be paid turns red.
#pragma once

#include "tests/support/economy_world.h"

namespace VornikStudio {
class PopUpCanvas;
class UpgradePanelButton;
class UpgradePopUp;
} // namespace VornikStudio

namespace Engine {
class Scene;
}

namespace Testing {

class UpgradeListScene {
public:
    UpgradeListScene();

    void Load();

    template <class T>
    T& Get(std::string_view path) const; // The first T on the object at that path of the scene.

    VornikStudio::UpgradePanelButton& Opener() const;
    VornikStudio::UpgradePopUp& PopUp() const;

    EconomyWorld run;

private:
    Engine::Scene* _scene = nullptr;
};

} // namespace Testing

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

template <class T>
T& Testing::UpgradeListScene::Get(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Engine::Object* root = nullptr;
    for (Engine::Object* object : _scene->Roots())
        if (object->Name() == path.substr(0, slash))
            root = object;
    if (root && slash != std::string_view::npos)
        root = root->Find(path.substr(slash + 1));
    if (!root)
        throw std::runtime_error("no object " + std::string(path));
    return root->Require<T>();
}
