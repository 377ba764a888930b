/*
 * Works out which colliders touch at each physics step and tells their objects what changed. A
 * step drops the pairs of removed colliders, refreshes the shapes, builds the new list of pairs
 * and compares it with the last one to find what entered and what ended. `_entries` and `_bounds`
 * run in parallel by index, and the comparisons rely on entries and pairs staying sorted by
 * ticket.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

namespace Engine {
namespace {

// Without branches: nearly every call fails, at a comparison that cannot be predicted.
bool Intersect(const Bounds& a, const Bounds& b) {
    return int(a.min.x <= b.max.x) & int(b.min.x <= a.max.x) & int(a.min.z <= b.max.z) & int(b.min.z <= a.max.z) &
           int(a.min.y <= b.max.y) & int(b.min.y <= a.max.y);
}

bool CanTouch(const Collider& a, const Collider& b) {
    return (a.IsTrigger() || b.IsTrigger()) && &a.GetObject() != &b.GetObject();
}

} // namespace

// Rising tickets pushed at the back keep `_entries` sorted without a sort. The empty bounds hold
// the place until `Current` fills them in.
void Contacts::Add(Collider& collider) {
    _entries.push_back({collider, ++_lastTicket});
    _bounds.emplace_back();
}

void Contacts::Remove(const Collider& collider) {
    const auto entry = std::ranges::find_if(_entries, [&](const Entry& e) { return e.collider == &collider; });
    if (entry == _entries.end())
        return;
    _left.push_back(entry->ticket);
    _bounds.erase(_bounds.begin() + (entry - _entries.begin()));
    _entries.erase(entry);
}

std::span<const Contacts::Entry> Contacts::Current() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        const std::uint32_t version = entry.collider->ShapeVersion();
        // A new entry has no version yet, which equals no number, so its shape is worked out at
        // the first call.
        if (entry.version == version)
            continue;
        entry.version = version;
        entry.shape = entry.collider->WorldShape();
        // Cleared only by `Step`, so a cast that calls `Current` between steps does not hide a
        // movement from the next one.
        entry.moved = true;
        _bounds[i] = entry.shape.GetBounds();
    }
    return _entries;
}

void Contacts::Step() {
    // These pairs must go before the lists are compared, or they would turn up in `exited`. From
    // here on `_left` gathers what handlers remove during this step, too.
    std::erase_if(_touching, [this](const Pair& pair) { return HasLeft(pair); });
    _left.clear();
    Current();

    std::vector<Pair> now = TouchingNow(), entered, exited;
    std::ranges::set_difference(now, _touching, std::back_inserter(entered), {}, &Pair::tickets, &Pair::tickets);
    std::ranges::set_difference(_touching, now, std::back_inserter(exited), {}, &Pair::tickets, &Pair::tickets);
    _touching = std::move(now);
    for (Entry& entry : _entries)
        entry.moved = false;

    Send(Lifecycle::Contact::Enter, entered);
    // `_touching` already holds the new pairs, so a pair gets its first stay in the same step as
    // its enter.
    Send(Lifecycle::Contact::Stay, _touching);
    Send(Lifecycle::Contact::Exit, exited);
}

std::vector<Contacts::Pair> Contacts::TouchingNow() const {
    std::vector<int> moved;
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].moved) {
            moved.push_back(_entries[i].ticket);
            FindPairsOf(i, pairs);
        }
    }
    // Pairs are found in the order of the moved collider, not of the lower ticket: with 3 and 5
    // moved, (3, 9) may come before (2, 5). The merge and the set differences need them sorted.
    std::ranges::sort(pairs, {}, &Pair::tickets);

    std::vector<Pair> resting, all;
    std::ranges::copy_if(_touching, std::back_inserter(resting), [&](const Pair& pair) {
        // `moved` was filled in entry order, so it is sorted as the binary search requires. A pair
        // with neither ticket in it cannot have changed and is carried over untested.
        return !std::ranges::binary_search(moved, pair.tickets.first) &&
               !std::ranges::binary_search(moved, pair.tickets.second);
    });
    std::ranges::merge(pairs, resting, std::back_inserter(all), {}, &Pair::tickets, &Pair::tickets);
    return all;
}

void Contacts::FindPairsOf(std::size_t index, std::vector<Pair>& pairs) const {
    const Bounds bounds = _bounds[index];
    for (std::size_t other = 0; other < _bounds.size(); ++other) {
        // A pair of two moved colliders is found from its first.
        if (!Intersect(bounds, _bounds[other]) || (other <= index && _entries[other].moved))
            continue;
        // The lower ticket goes first whichever of the two has moved, so a pair has the same key
        // at every step. The collider itself was skipped above, since it counts as moved.
        const Entry& a = _entries[std::min(index, other)];
        const Entry& b = _entries[std::max(index, other)];
        if (CanTouch(*a.collider, *b.collider) && a.shape.Overlaps(b.shape))
            pairs.push_back({{a.ticket, b.ticket}, a.collider, b.collider});
    }
}

bool Contacts::HasLeft(const Pair& pair) const {
    return std::ranges::any_of(
        _left, [&](int ticket) { return ticket == pair.tickets.first || ticket == pair.tickets.second; });
}

// A handler may switch colliders off, which cancels their later pairs. Both sides of one pair are always told.
void Contacts::Send(Lifecycle::Contact contact, const std::vector<Pair>& pairs) const {
    for (const Pair& pair : pairs) {
        if (HasLeft(pair))
            continue;
        Lifecycle::SendContact(contact, pair.first->GetObject(), *pair.second);
        Lifecycle::SendContact(contact, pair.second->GetObject(), *pair.first);
    }
}

} // namespace Engine
