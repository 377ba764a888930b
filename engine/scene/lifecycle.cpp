/*
 * Decides when components receive their callbacks and when doomed objects are freed. Changes of
 * activity pass through UpdateFlags, which settles the objects' active flags, and Refresh, which
 * brings one component in line with them and queues it for its start and its ticks. RunStarts and
 * the three Run methods work through those queues. Doom only marks and queues; DestroyDoomed later
 * sends the closing callbacks and releases the memory. Callbacks may change nearly all of this
 * state, so the loops hold Refs and test them again before each call.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "platform/type_name.h"

#include <algorithm>
#include <deque>

namespace Engine {
namespace {

std::string Who(const Tracked& culprit) {
    if (const auto* component = dynamic_cast<const Component*>(&culprit))
        return fmt::format("{} ({})", component->GetObject().Path(), Platform::TypeName(typeid(culprit)));
    if (const auto* object = dynamic_cast<const Object*>(&culprit))
        return object->Path();
    return Platform::TypeName(typeid(culprit));
}

// Objects of a scene that is being read, or of a template's prototype, get no callbacks.
bool IsRunning(const Scene& scene) {
    return std::ranges::any_of(Shared<Scenes>().All(), [&](const auto& loaded) { return loaded.get() == &scene; });
}

// Lower execution orders first; equal ones keep their places.
void SortByOrder(std::vector<Ref<Component>>& components) {
    // Each key pairs the order with the old index, which settles ties: orders 5, 0, 5 give (5,0),
    // (0,1), (5,2) and sort to indices 1, 0, 2. A component that is gone counts as order 0.
    std::vector<std::pair<int, std::size_t>> keys;
    for (std::size_t i = 0; i < components.size(); ++i)
        keys.emplace_back(components[i] ? components[i]->ExecutionOrder() : 0, i);
    std::ranges::sort(keys);
    std::vector<Ref<Component>> sorted;
    for (const auto& key : keys)
        sorted.push_back(std::move(components[key.second]));
    components = std::move(sorted);
}

// The application's news, to the live components in search order.
template <class Call>
void SendToLive(Call call) {
    std::vector<Ref<Component>> live;
    for (Component* component : FindAll<Component>())
        if (component->IsActive())
            live.emplace_back(component);
    for (const Ref<Component>& component : live)
        if (component && component->IsActive())
            Guarded(component.Get(), [&] { call(*component); });
}

} // namespace

void ReportFailure(const Tracked* culprit, const std::exception& error) {
    if (culprit)
        Platform::Log::Error("{}: {}", Who(*culprit), error.what());
    else
        Platform::Log::Error("{}", error.what());
}

// The flags of all the trees are settled before any callback runs, so an OnCreate sees its
// neighbours in their new state, and execution order holds across the roots. It serves
// deactivation as well, since the flags may change either way.
void Lifecycle::Wake(std::span<Object* const> roots) {
    std::vector<Ref<Component>> affected;
    for (Object* root : roots)
        UpdateFlags(*root, affected);
    SortByOrder(affected);
    for (const Ref<Component>& component : affected)
        if (component)
            Refresh(*component);
}

// Every step re-reads the flags, since each callback may change them.
void Lifecycle::Refresh(Component& component) {
    const Object& object = component.GetObject();
    if (object._active && !component._created && !component._destroyed) {
        // Marked before the call, so that a Refresh made from inside OnCreate does not create the
        // component twice.
        component._created = true;
        Guarded(&component, [&] { component.OnCreate(); });
    }
    // Disabling the component alone leaves its routines running.
    if (!object._active || component._destroyed)
        component.StopRoutines();
    const bool live = object._active && component._enabled && component._created && !component._destroyed;
    if (live == component._live)
        return;
    // Stored before the callbacks: if OnEnable disables its own component, the nested Refresh sees
    // a live one and sends OnDisable.
    component._live = live;
    if (!live) {
        Guarded(&component, [&] { component.OnDisable(); });
        return;
    }
    // A component joins the tick list once. While disabled it stays there and Tick passes over it,
    // so enabling it again needs no new entry.
    if (!std::exchange(component._listed, true))
        _joining.push_back({component, component.ExecutionOrder()});
    // One that is disabled and enabled again before its start is queued twice; RunStarts skips the
    // second entry because _started is set by then.
    if (!component._started)
        _waiting.emplace_back(component);
    Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::UpdateFlags(Object& object, std::vector<Ref<Component>>& affected) {
    // A root takes its state from whether its scene is loaded, a child from its parent, whose flag
    // is therefore written before the descent. Where the flag does not change, the branch below is
    // left alone.
    const bool above = object._parent ? object._parent->_active : IsRunning(*object._scene);
    const bool active = above && object._activeSelf && !object._destroyed;
    if (active == object._active)
        return;
    object._active = active;
    for (const auto& component : object._components)
        affected.emplace_back(*component);
    for (Object* child : object._children)
        UpdateFlags(*child, affected);
}

// Components that OnStart enables start in the same call.
void Lifecycle::RunStarts() {
    while (!_waiting.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(_waiting, {});
        SortByOrder(batch);
        for (const Ref<Component>& component : batch) {
            // The order of these tests matters: a component that is not live is passed over
            // without being marked as started, and Refresh queues it again when it next becomes
            // live.
            if (!component || !component->_live || std::exchange(component->_started, true))
                continue;
            Guarded(component.Get(), [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::RunPhysicsStep() {
    Tick(&Component::_wantsPhysicsStep, &Component::OnPhysicsStep);
}

void Lifecycle::RunUpdate() {
    Tick(&Component::_wantsUpdate, &Component::OnUpdate);
}

void Lifecycle::RunLateUpdate() {
    Tick(&Component::_wantsLateUpdate, &Component::OnLateUpdate);
}

// Components enabled during the tick wait for their start step, in the next frame at the latest.
void Lifecycle::Tick(bool Component::*wants, void (Component::*step)()) {
    // Joiners are merged only here, so callbacks that enable components do not alter _tickers
    // while it is walked. The upper bound puts a newcomer behind its equals: order 0 joining 0, 0,
    // 5 goes in at index 2.
    for (Ticker& joining : std::exchange(_joining, {})) {
        const auto after = std::ranges::upper_bound(_tickers, joining.order, {}, &Ticker::order);
        _tickers.insert(after, std::move(joining));
    }
    for (const Ticker& ticker : _tickers) {
        Component* component = ticker.component.Get();
        // The call through the member pointer is still virtual, so it reaches the override if
        // there is one. Otherwise the base body clears the flag, and this test skips the component
        // from then on.
        if (component && component->_live && component->_started && component->*wants)
            Guarded(component, [&] { (component->*step)(); });
    }
    // An entry goes when its component is gone or all three flags are cleared. A class that
    // overrides only OnUpdate therefore stays listed, and the other two ticks skip it.
    std::erase_if(_tickers, [](const Ticker& ticker) {
        const Component* component = ticker.component.Get();
        return !component || !(component->_wantsPhysicsStep || component->_wantsUpdate || component->_wantsLateUpdate);
    });
}

void Lifecycle::SendContact(Contact contact, Object& object, Collider& other) {
    const bool isStay = contact == Contact::Stay;
    if (isStay && std::ranges::none_of(object._components, [](const auto& c) { return c->_wantsContactStay; }))
        return;
    // A copy, since a call may add or remove components. Contacts come by the hundred each step, so the copy goes into
    // a buffer that is kept, one for each depth of calls made from inside a call, rather than into a new vector.
    static std::deque<std::vector<Ref<Component>>> buffers;
    static std::size_t depth = 0;
    // Growing a deque at its end leaves references to its elements valid, so an outer call's
    // buffer stays usable when a nested call adds one. The outermost call uses buffers[0], a call
    // made from inside it buffers[1].
    if (depth == buffers.size())
        buffers.emplace_back();
    std::vector<Ref<Component>>& components = buffers[depth];
    for (const auto& component : object._components)
        components.emplace_back(*component);
    ++depth;
    // The destructor restores the depth on every way out, and clear() keeps the vector's capacity
    // for the next contact.
    struct Leave {
        std::vector<Ref<Component>>& components;
        ~Leave() {
            components.clear();
            --depth;
        }
    } leave{components};
    for (const Ref<Component>& component : components) {
        if (!component || !component->_live || (isStay && !component->_wantsContactStay))
            continue;
        Guarded(component.Get(), [&] {
            switch (contact) {
            case Contact::Enter: component->OnTriggerEnter(other); break;
            case Contact::Stay: component->OnTriggerStay(other); break;
            case Contact::Exit: component->OnTriggerExit(other); break;
            }
        });
    }
}

void Lifecycle::SendPause(bool paused) {
    SendToLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::SendFocus(bool focused) {
    SendToLive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::SendQuit() {
    SendToLive([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::Doom(Object& object) {
    if (!std::exchange(object._destroyed, true))
        _doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component._destroyed, true))
        _doomedComponents.emplace_back(component);
}

// Callbacks may doom more, which go in the same call.
void Lifecycle::DestroyDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            Component* component = doomed.Get();
            if (!component)
                continue;
            // With _destroyed set, Refresh stops the routines and sends OnDisable if the component
            // was live. OnDestroy follows from Finish, and the erase then frees it.
            Refresh(*component);
            Finish(*component);
            std::erase_if(component->GetObject()._components,
                          [component](const auto& owned) { return owned.get() == component; });
        }
        for (const Ref<Object>& doomed : std::exchange(_doomedObjects, {})) {
            // An object doomed along with its parent may already have been freed with it, in which
            // case its Ref is empty.
            Object* object = doomed.Get();
            if (!object)
                continue;
            Object* const root = object;
            // The doomed root now counts as inactive, so OnDisable reaches the live components of
            // the tree before the first OnDestroy.
            Wake(std::span(&root, 1));
            std::vector<Component*> components;
            object->Collect(components, Search::IncludeInactive);
            // All are marked before any is finished, so a Refresh caused by one OnDestroy cannot
            // create or enable another component again.
            for (Component* component : components)
                component->_destroyed = true;
            for (Component* component : components)
                Finish(*component);
            Free(*object);
        }
    }
}

void Lifecycle::Finish(Component& component) {
    component.StopRoutines();
    // Clearing the flag first lets OnDestroy run at most once, and not at all for a component that
    // was never created.
    if (std::exchange(component._created, false))
        Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::Free(Object& object) {
    std::erase(object.Siblings(), &object);
    // The children go with it, so their sibling lists need no upkeep.
    std::vector<Object*> below = {&object};
    for (std::size_t i = 0; i < below.size(); ++i)
        below.insert(below.end(), below[i]->_children.begin(), below[i]->_children.end());
    // The list has parents before children, so walking it backwards frees the children first: A
    // with children B and C, and D under B, is listed A, B, C, D and freed D, C, B, A.
    for (auto last = below.rbegin(); last != below.rend(); ++last)
        (*last)->_scene->Release(**last).reset();
}

} // namespace Engine
