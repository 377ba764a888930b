// More of the land's guests and items than it makes itself, to see how the step's cost grows with them. Every pile
// gets `times` its room and, once the land has settled, `times` the items it holds; and for each guest of the land
// `times - 1` more walk about it, from the same templates. The extra guests have no errand: they walk from one place
// where somebody stands to another, which costs what a guest's walking, animation, collisions and drawing cost.
#pragma once

#include "engine/base/ref.h"
#include "engine/math/bounds.h"
#include "engine/navigation/nav_agent.h"

#include <optional>
#include <random>
#include <vector>

namespace Game {
class Customer;
}

namespace Bench {

class Crowd {
public:
    explicit Crowd(int times) : _times(times) {}

    // Once the land has run long enough to be as busy as it gets: widens and fills the piles and sends the extra
    // guests out.
    void Grow();
    // Once a frame: an extra guest that has arrived gets somewhere new to go.
    void KeepUp();

    int Times() const { return _times; }

private:
    void WidenPiles();
    void FillPiles();
    void SendGuests();
    std::optional<Engine::Vec3> SomewhereToGo();

    static constexpr float kArrivedMetres = 0.5f;
    static constexpr float kSampleMetres = 2; // How far from a point drawn on a floor the walkable ground may be.

    int _times;
    bool _hasGrown = false;
    struct Walker {
        Engine::Ref<Engine::NavAgent> agent;
        Engine::Ref<Game::Customer> guest;
    };
    std::vector<Walker> _walkers;
    std::vector<Engine::Bounds> _floors; // Where the land can be walked, in the world.
    std::mt19937 _random{7};
};

} // namespace Bench
