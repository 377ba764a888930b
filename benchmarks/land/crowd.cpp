#include "benchmarks/land/crowd.h"

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/navigation/nav_areas.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/storages/storage.h"
#include "game/customers/customer.h"
#include "platform/log.h"

#include <map>

namespace Bench {
namespace {

// The templates below `folder` whose root carries a `T`. Files of other kinds there are passed over.
template <class T>
std::vector<const Engine::ObjectTemplate*> TemplatesWith(std::string_view folder) {
    std::vector<const Engine::ObjectTemplate*> found;
    auto& content = Engine::Shared<Engine::Content>();
    for (const std::string& path : content.List(folder)) {
        try {
            const auto* source = dynamic_cast<const Engine::ObjectTemplate*>(&content.Load(path));
            if (source && source->Prototype().Get<T>())
                found.push_back(source);
        } catch (const std::exception&) {
        }
    }
    return found;
}

// An item template for each kind of item, by the currency that it carries.
std::map<const VornikStudio::Currency*, const Engine::ObjectTemplate*> ItemTemplates() {
    std::map<const VornikStudio::Currency*, const Engine::ObjectTemplate*> byCurrency;
    for (const Engine::ObjectTemplate* source : TemplatesWith<VornikStudio::ResourceItem>("items"))
        if (const auto& currency = source->Prototype().Get<VornikStudio::ResourceItem>()->currency)
            byCurrency.emplace(currency.Get(), source);
    return byCurrency;
}

} // namespace

void Crowd::Grow() {
    if (_times <= 1 || _hasGrown)
        return;
    _hasGrown = true;
    WidenPiles();
    FillPiles();
    SendGuests();
}

void Crowd::WidenPiles() {
    // Some piles take their room from their building's record as they need it, others were given it at wiring.
    for (auto& [id, record] : VornikStudio::IdleInventory::Buildings()) {
        record->inputCapacity *= _times;
        record->outputCapacity *= _times;
    }
    for (VornikStudio::Storage* pile : Engine::FindAll<VornikStudio::Storage>(Engine::Search::IncludeInactive))
        pile->SetCapacity(pile->Capacity() * _times);
}

void Crowd::FillPiles() {
    const auto templates = ItemTemplates();
    int added = 0;
    for (VornikStudio::Storage* pile : Engine::FindAll<VornikStudio::Storage>()) {
        if (pile->ItemCount() == 0)
            continue;
        const VornikStudio::ResourceItem& top = *pile->LastItem();
        const auto source = templates.find(top.currency.Get());
        if (source == templates.end())
            continue;
        const int wanted = pile->ItemCount() * _times;
        while (pile->ItemCount() < wanted && !pile->IsFull()) {
            auto& item = Engine::PartOf<VornikStudio::ResourceItem>(
                Engine::Pool::Spawn(*source->second, pile->GetObject().Position(), Engine::kNoRotation, nullptr));
            item.pickable = top.pickable;
            pile->AddItem(item);
            ++added;
        }
    }
    Platform::Log::Info("bench: the crowd adds {} items to the piles", added);
}

void Crowd::SendGuests() {
    const auto templates = TemplatesWith<Game::Customer>("customers");
    const std::vector<Game::Customer*> guests = Engine::FindAll<Game::Customer>();
    if (templates.empty() || guests.empty())
        return;
    for (const Engine::NavFloor* floor : Engine::FindAll<Engine::NavFloor>())
        if (const Engine::Footprint footprint = floor->WorldFootprint(); !footprint.IsEmpty())
            _floors.push_back(footprint.bounds);
    for (std::size_t guest = 0; guest < guests.size() * static_cast<std::size_t>(_times - 1); ++guest) {
        const Engine::ObjectTemplate& source = *templates[guest % templates.size()];
        Engine::Object& walker = source.Instantiate();
        walker.SetPosition(guests[guest % guests.size()]->GetObject().Position());
        // A spawner switches a guest's agent on as it sends the guest out.
        if (auto* agent = walker.Get<Engine::NavAgent>()) {
            agent->SetEnabled(true);
            _walkers.push_back({agent, walker.Get<Game::Customer>()});
        }
    }
    Platform::Log::Info("bench: the crowd adds {} guests to the land's {}", _walkers.size(), guests.size());
}

void Crowd::KeepUp() {
    for (const Walker& walker : _walkers) {
        if (!walker.agent || !walker.guest || !walker.agent->GetObject().IsActive())
            continue;
        // What the guest's own spawner would do for it each frame: the legs follow the speed.
        if (VornikStudio::CharacterAnimationHandler* legs = walker.guest->AnimationHandler())
            legs->SetMovementFloat(glm::length(walker.agent->Velocity()) / Game::Customer::kDefaultAnimationDivider);
        if (!walker.agent->HasPath() || walker.agent->RemainingDistance() < kArrivedMetres)
            if (const std::optional<Engine::Vec3> place = SomewhereToGo())
                walker.agent->SetDestination(*place);
    }
}

// A walkable point on any floor of the land, so that the extra guests spread over it rather than crowd round
// each other.
std::optional<Engine::Vec3> Crowd::SomewhereToGo() {
    if (_floors.empty())
        return std::nullopt;
    const Engine::Bounds& floor = _floors[std::uniform_int_distribution<std::size_t>(0, _floors.size() - 1)(_random)];
    std::uniform_real_distribution<float> x(floor.min.x, floor.max.x);
    std::uniform_real_distribution<float> z(floor.min.z, floor.max.z);
    return Engine::Navigation::Sample({x(_random), floor.min.y, z(_random)}, kSampleMetres);
}

} // namespace Bench
