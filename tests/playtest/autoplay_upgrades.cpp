#include "tests/playtest/autoplay_upgrades.h"

#include "engine/content/records.h"
#include "engine/scene/scenes.h"
#include "framework/core/popups/base_pop_up.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/upgrades/ui_idle_view.h"
#include "framework/idle/upgrades/upgrade_panel_button.h"
#include "framework/idle/upgrades/upgrade_pop_up.h"
#include "game/world/zones/pop_up_zone.h"
#include "game/world/zones/upgrade_zone.h"
#include "tests/playtest/session.h"
#include "tests/playtest/steering.h"

#include <nlohmann/json.hpp>

namespace Playtest::Jobs {
namespace {

using Engine::Object;
using Engine::Ref;

constexpr float kZoneReach = 0.6f;

// A described field of `component`, as the save files and the `get` command write it. Upgrade zones and rows keep
// what the autoplayer needs to know (which line a zone sells, which button buys a row) to themselves.
Platform::Json FieldOf(Engine::Component& component, std::string_view name) {
    Platform::Json fields = Platform::Json::object();
    Engine::WriteJson(fields, Engine::EnumsAs::Names,
                      [&component](Engine::Fields& described) { component.Describe(described); });
    const auto field = fields.find(name);
    return field != fields.end() ? *field : Platform::Json();
}

// The object that a written reference such as "/Hud/Opener:Button" names.
Object* ObjectOf(const Platform::Json& reference) {
    if (!reference.is_string())
        return nullptr;
    std::string path = reference.get<std::string>();
    if (path.empty() || path.front() != '/')
        return nullptr;
    path.erase(0, 1);
    if (const std::size_t type = path.rfind(':'); type != std::string::npos)
        path.erase(type);
    return Engine::FindObject(path);
}

// A share of the cheapest building or hire on offer that an upgrade may cost at most.
constexpr float kShareOfNextPrice = 0.5f;

// An upgrade is worth its price when the purse holds all of it, no building or hire on offer is in the purse's reach,
// and it costs at most a share of the cheapest of them: small change hurries what is open, savings open the land.
bool IsWorthItsPrice(int price) {
    const int money = VornikStudio::IdleInventory::TotalMoney();
    const std::optional<int> cheapest = CheapestPriceOnOffer();
    return price > 0 && price <= money &&
           (!cheapest || (*cheapest > money && static_cast<float>(price) <= *cheapest * kShareOfNextPrice));
}

// The line that an upgrade zone sells, in its building's record.
VornikStudio::IdleLevelUpgrade* LineOf(Game::UpgradeZone& zone, VornikStudio::Building& building) {
    const Platform::Json type = FieldOf(zone, "upgradeType");
    return type.is_string() ? building.PersistData().upgrades.Find(type.get<std::string>()) : nullptr;
}

// A row worth buying: open, in money, not at its top, and worth its price.
bool IsRowWorthBuying(const VornikStudio::UIIdleViewBase& row) {
    const VornikStudio::IdleViewNumbers* view = row.View();
    return view && view->IsAvailable && !view->IsMax && !row.IsLocked() &&
           view->CostType == VornikStudio::CostType::Currency && IsWorthItsPrice(view->Price);
}

bool HasRowWorthBuying(const Object& list) {
    return std::ranges::any_of(list.GetAllInChildren<VornikStudio::UIIdleViewBase>(Engine::Search::IncludeInactive),
                               [](const VornikStudio::UIIdleViewBase* row) { return IsRowWorthBuying(*row); });
}

// The upgrade list that the land's canvas opens: the canvas beside every land keeps the other lands' lists too.
const VornikStudio::UpgradePopUp* LandsList() {
    const Ref<VornikStudio::PopUpCanvas> canvas = VornikStudio::PopUpCanvas::Instance();
    return canvas ? dynamic_cast<const VornikStudio::UpgradePopUp*>(canvas->GetPopUp(VornikStudio::PopUpTypes::Upgrade))
                  : nullptr;
}

bool IsAnyListWorthOpening() {
    const VornikStudio::UpgradePopUp* list = LandsList();
    return list && HasRowWorthBuying(list->GetObject());
}

void AddUpgradeZoneJobs(std::vector<Job>& jobs) {
    for (VornikStudio::Building* building : Engine::FindAll<VornikStudio::Building>()) {
        Game::UpgradeZone* zone = Game::UpgradeZone::Of(*building);
        if (!building->IsUnlocked() || !zone || !zone->IsAvailable() || !zone->GetObject().IsActive())
            continue;
        VornikStudio::IdleLevelUpgrade* line = LineOf(*zone, *building);
        VornikStudio::IdleUpgradeSlot* next = line ? line->NextUpgradeSlot() : nullptr;
        if (!next || !IsSoldForMoney(next->cost) || !IsWorthItsPrice(next->cost.RemainingAmount()))
            continue;
        const Ref<Game::UpgradeZone> held(zone);
        const Ref<VornikStudio::Building> owner(building);
        const int level = line->level;
        // What is left of this level's price, and nothing once the level is bought or the zone is gone.
        const auto remaining = [held, owner, level]() -> long {
            VornikStudio::IdleLevelUpgrade* now = held && owner ? LineOf(*held, *owner) : nullptr;
            if (!now || now->level != level || !now->NextUpgradeSlot())
                return 0;
            return now->NextUpgradeSlot()->cost.RemainingAmount();
        };
        jobs.push_back({.what = "upgrade at " + zone->GetObject().Path(),
                        .place = Ref<Object>(zone->GetObject()),
                        .point = zone->GetObject().Position(),
                        .reach = kZoneReach,
                        .worth = Worth::kUpgrade,
                        .isDone = [remaining] { return remaining() <= 0; },
                        .progress = remaining,
                        .patienceSeconds = 3});
    }
}

// The floor zones that open the upgrade list while stood on: the job is over once the list is open, and the loop's
// handling of open lists does the buying.
void AddListZoneJobs(std::vector<Job>& jobs) {
    if (!IsAnyListWorthOpening())
        return;
    for (Game::UpgradePopUpZone* zone : Engine::FindAll<Game::UpgradePopUpZone>()) {
        if (!zone->IsAvailable())
            continue;
        const auto isOpen = [] {
            const VornikStudio::UpgradePopUp* list = LandsList();
            return list && list->IsOpen();
        };
        jobs.push_back({.what = "open the upgrade list at " + zone->GetObject().Path(),
                        .place = Ref<Object>(zone->GetObject()),
                        .point = zone->GetObject().Position(),
                        .reach = kZoneReach,
                        .worth = Worth::kUpgrade,
                        .isDone = isOpen,
                        .progress = [] { return 0L; },
                        .patienceSeconds = 3});
    }
}

} // namespace

std::map<std::string, int> UpgradeLevels() {
    std::map<std::string, int> levels;
    if (!VornikStudio::IdleInventory::Instance()) // A scene without an economy.
        return levels;
    const auto add = [&levels](const auto& table) {
        for (const auto& [id, record] : table)
            if (record)
                for (const auto& [type, line] : record->upgrades)
                    levels[id + "/" + type] = line.level;
    };
    add(VornikStudio::IdleInventory::Buildings());
    add(VornikStudio::IdleInventory::Characters());
    add(VornikStudio::IdleInventory::Features());
    return levels;
}

void AddUpgradeJobs(std::vector<Job>& jobs, bool isListWanted) {
    AddUpgradeZoneJobs(jobs);
    if (isListWanted)
        AddListZoneJobs(jobs);
}

const Object* UpgradeListOpenerWorthPressing() {
    if (!IsAnyListWorthOpening())
        return nullptr;
    for (VornikStudio::UpgradePanelButton* opener : Engine::FindAll<VornikStudio::UpgradePanelButton>())
        if (Object* button = ObjectOf(FieldOf(*opener, "upgradePanelOpener")); button && button->IsActive())
            return button;
    return nullptr;
}

const Object* UpgradeRowWorthBuying(const VornikStudio::BasePopUp& popUp, glm::ivec2 screen) {
    if (!dynamic_cast<const VornikStudio::UpgradePopUp*>(&popUp))
        return nullptr;
    for (VornikStudio::UIIdleViewBase* row : popUp.GetObject().GetAllInChildren<VornikStudio::UIIdleViewBase>()) {
        if (!IsRowWorthBuying(*row))
            continue;
        const Object* buy = ObjectOf(FieldOf(*row, "buyButton"));
        if (!buy)
            continue;
        try {
            PixelOf(*buy, screen); // Only what a finger can reach: rows of a hidden tab or scrolled away are not.
            return buy;
        } catch (const CommandError&) {
        }
    }
    return nullptr;
}

} // namespace Playtest::Jobs
