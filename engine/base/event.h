// A list of handlers, called in the order they subscribed. Every subscription has an owner and ends with it.
// Handlers may subscribe and unsubscribe during a raise; one added during a raise does not see it.
#pragma once

#include "engine/base/tracked.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

enum class SubscriptionId : int { None };

template <class... Args>
class Event {
public:
    // `handler` takes the event's arguments or none: a callable, or a method of `owner`.
    template <class Owner, class Handler>
    SubscriptionId Subscribe(Owner* owner, Handler handler) {
        std::erase_if(_entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
        _lastId = SubscriptionId(static_cast<int>(_lastId) + 1);
        _entries.push_back(std::make_shared<Entry>(Entry{owner->GetLife(), _lastId, Adapt(owner, std::move(handler))}));
        return _lastId;
    }

    // Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner) {
        Remove([owner](const Entry& entry) { return entry.owner == owner->GetLife(); });
    }
    void Unsubscribe(SubscriptionId id) {
        Remove([id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() {
        Remove([](const Entry&) { return true; });
    }

    bool HasSubscribers() const {
        for (const auto& entry : _entries)
            if (entry->owner.IsAlive())
                return true;
        return false;
    }

    void operator()(Args... args) const {
        // The copy keeps each handler alive even if it ends itself or the event.
        for (const auto& entry : std::vector(_entries))
            if (entry->owner.IsAlive())
                entry->handler(args...);
    }

private:
    struct Entry {
        Life owner;
        SubscriptionId id;
        std::function<void(Args...)> handler;
    };

    template <class Owner, class Handler>
    static std::function<void(Args...)> Adapt(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler> && std::is_invocable_v<Handler, Owner*, Args...>)
            return [owner, handler](Args... args) { (owner->*handler)(args...); };
        else if constexpr (std::is_member_function_pointer_v<Handler>)
            return [owner, handler](Args...) { (owner->*handler)(); };
        else if constexpr (std::is_invocable_v<Handler, Args...>)
            return handler;
        else
            return [handler](Args...) mutable { handler(); };
    }

    template <class Matches>
    void Remove(Matches matches) {
        for (const auto& entry : _entries)
            if (matches(*entry))
                entry->owner = {};
        std::erase_if(_entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    SubscriptionId _lastId = SubscriptionId::None;
};

} // namespace Engine
