// Keeps the enabled colliders and which of them touch, and sends enter, stay and exit at each physics step, in the
// order in which the colliders were enabled. Only pairs with a collider that has moved are tested again.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

#include <span>

namespace Engine {

class Contacts : public System {
public:
    struct Entry {
        Ref<Collider> collider;
        int ticket; // New at each enabling, so that a collider that comes back enters afresh.
        std::optional<std::uint32_t> version;
        Shape shape;
        bool moved = true;
    };

    Contacts() : System(Phase::Physics) {}

    void Add(Collider& collider);
    void Remove(const Collider& collider); // Its contacts end without an exit.
    void Step() override;

    // The enabled colliders, with their shapes brought up to date.
    std::span<const Entry> Current();

private:
    struct Pair {
        std::pair<int, int> tickets;
        Ref<Collider> first, second;
    };

    std::vector<Pair> TouchingNow() const;
    void FindPairsOf(std::size_t index, std::vector<Pair>& pairs) const;
    bool HasLeft(const Pair& pair) const;
    void Send(Lifecycle::Contact contact, const std::vector<Pair>& pairs) const;

    std::vector<Entry> _entries; // By ticket.
    std::vector<Bounds> _bounds; // One for each entry, kept apart because they are scanned so often.
    std::vector<Pair> _touching; // By tickets.
    std::vector<int> _left;      // Tickets removed since the last step began.
    int _lastTicket = 0;
};

} // namespace Engine
