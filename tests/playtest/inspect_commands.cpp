// Commands that look without touching: objects by type, a component's fields, the visible texts, the sounds heard, the
// game's state and the save store.
#include "engine/content/content.h"
#include "engine/content/records.h"
#include "engine/content/type_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "framework/core/popups/base_pop_up.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/lands/progression/level_progression_handler.h"
#include "platform/save_store.h"
#include "tests/playtest/commands.h"
#include "tests/playtest/currencies.h"
#include "tests/playtest/paths.h"
#include "tests/playtest/session.h"
#include "tests/playtest/world_hash.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

// Turns a failed lookup into a CommandError, so Find and Get can use the result without a null
// check.
const Engine::TypeRegistry::ComponentType& FindType(Session& session, std::string_view name) {
    const Engine::TypeRegistry::ComponentType* type = session.Game().Types().FindComponent(name);
    if (!type)
        throw CommandError(fmt::format("there is no component type \"{}\"", name));
    return *type;
}

// Three braced numbers become a JSON array, so a position reads [x, y, z]; the tour test takes
// indexes 0 and 2.
Platform::Json Vector(Engine::Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

void Find(Session& session, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(1, "find TYPE");
    const auto& type = FindType(session, arguments.words[0]);
    Platform::Json found = Platform::Json::array();
    VisitAll([&](const Engine::Object& object, const std::string& path, int) {
        // An object is listed once, however many of its components match.
        if (std::ranges::any_of(object.Components(),
                                [&type](const auto& component) { return type.matches(*component); }))
            found.push_back({{"path", path}, {"position", Vector(object.Position())}, {"active", object.IsActive()}});
    });
    answer["objects"] = std::move(found);
}

// Counts every object by path: an object DEPTH or fewer names deep counts under its own path, a deeper one under its
// ancestor's that deep. Where a scene's count grows, this shows which part holds the growth.
void Census(Session&, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(1, "census DEPTH");
    // The cast drops the fraction: 2.9 counts as 2, while 0.5 becomes 0 and is refused below.
    const int depth = static_cast<int>(arguments.Number(0));
    if (depth < 1)
        throw CommandError("expected: census DEPTH, with DEPTH at least 1");
    // Must be an object from the start, since value() on a null Json throws.
    Platform::Json counts = Platform::Json::object();
    VisitAll([&](const Engine::Object&, const std::string& path, int level) {
        // The path up to the DEPTHth '/', if it is deeper than that.
        std::size_t end = std::string::npos;
        // npos + 1 wraps to 0, so the first search starts at the beginning of the path. With DEPTH
        // 2, "A/B/C" at level 3 finds slashes at 1 and 3 and is cut to "A/B". At level 2 the loop
        // does not run, end stays npos and substr keeps the whole path.
        for (int slashes = 0; level > depth && slashes < depth; ++slashes)
            end = path.find('/', end + 1);
        const std::string counted = path.substr(0, end);
        // A path not yet counted reads as 0 and is stored as 1; later objects cut to the same path
        // add to it.
        counts[counted] = counts.value(counted, 0) + 1;
    });
    answer["counts"] = std::move(counts);
}

// Reports what the component's own Describe names, so a member that Describe leaves out does not
// appear in the answer.
void Get(Session& session, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(2, "get PATH TYPE");
    const std::string_view path = arguments.words[0];
    const Engine::Object& object = RequireUnique(path);
    const auto& type = FindType(session, arguments.words[1]);
    const auto& components = object.Components();
    // Takes the first match; a second component of the same type on the object cannot be reached
    // from this command.
    const auto component =
        std::ranges::find_if(components, [&type](const auto& candidate) { return type.matches(*candidate); });
    if (component == components.end())
        throw CommandError(fmt::format("\"{}\" has no {}", path, type.name));
    Platform::Json fields = Platform::Json::object();
    Engine::WriteJson(fields, Engine::EnumsAs::Names,
                      [&component](Engine::Fields& described) { (*component)->Describe(described); });
    answer["fields"] = std::move(fields);
}

void Texts(Session&, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(0, "texts");
    Platform::Json texts = Platform::Json::array();
    for (const Engine::Label* label : Engine::Shared<Engine::Interface>().VisibleLabels())
        texts.push_back({{"path", UniquePath(label->GetObject())}, {"text", label->PlainText()}});
    answer["texts"] = std::move(texts);
}

// Every currency in the content, with the inventory's total, while a scene holds the inventory.
Platform::Json Currencies() {
    Platform::Json totals = Platform::Json::object();
    // The amounts come from a static call, so the instance is checked first. Without one the
    // answer is {} and not zeros, and readers need a default.
    if (!VornikStudio::IdleInventory::Instance())
        return totals;
    for (const VornikStudio::Currency* currency : ContentCurrencies())
        totals[currency->id] = VornikStudio::IdleInventory::GetCurrencyAmountBy(*currency);
    return totals;
}

// The ids of the scenes' buildings that are bought, or not yet.
void AddBuildings(Platform::Json& answer) {
    // Both lists are made first, so each key is in the answer even when no building falls under
    // it; the tour test expects "unlocked" to equal [] at the start.
    answer["unlocked"] = Platform::Json::array();
    answer["locked"] = Platform::Json::array();
    // A building without a buildingItem has no id to report and goes in neither list. The ids keep
    // the order of FindAll.
    for (const VornikStudio::Building* building :
         Engine::FindAll<VornikStudio::Building>(Engine::Search::IncludeInactive))
        if (building->buildingItem)
            answer[building->IsUnlocked() ? "unlocked" : "locked"].push_back(building->buildingItem->id);
}

// The kind of the pop-up that is open, or null.
Platform::Json OpenPopUp() {
    // The first open pop-up found is the answer; others open at the same time are not reported.
    for (const VornikStudio::BasePopUp* popUp :
         Engine::FindAll<VornikStudio::BasePopUp>(Engine::Search::IncludeInactive))
        if (popUp->IsOpen())
            return std::string(Engine::NameOf(popUp->Type()));
    return nullptr;
}

// The land is the active scene until the lands have a keeper of their own.
void State(Session&, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(0, "state");
    auto& scenes = Engine::Shared<Engine::Scenes>();
    answer["time"] = Engine::Time::Now();
    // With one scene or none loaded, the land is null.
    answer["land"] = scenes.All().size() > 1 ? Platform::Json(scenes.Active().Name()) : Platform::Json();
    Platform::Json currencies = Currencies();
    // Dumped before the move in the next statement empties currencies; after it, the hash would no
    // longer depend on the totals.
    const std::string hash = HashWorld(currencies.dump());
    answer["currencies"] = std::move(currencies);
    AddBuildings(answer);
    answer["popUp"] = OpenPopUp();
    const Engine::Ref<Game::LevelProgressionHandler> levels = Game::LevelProgressionHandler::Instance();
    answer["level"] = levels ? Platform::Json(levels->GetLevel()) : Platform::Json();
    answer["hash"] = hash;
}

void Sounds(Session& session, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(0, "sounds");
    answer["sounds"] = session.TakeSounds();
}

// The command takes FILE and then KEY, while the store's calls take the key first; both are string
// views, so swapped arguments would still compile.
void Saved(Session& session, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(2, "saved FILE KEY");
    auto& store = session.Host().Get<Platform::SaveStore>();
    const std::string_view file = arguments.words[0];
    const std::string_view key = arguments.words[1];
    if (!store.KeyExists(key, file))
        throw CommandError(fmt::format("the save file \"{}\" has no key \"{}\"", file, key));
    answer["value"] = store.Load(key, file);
}

} // namespace

// The keys are the words that start a command line. emplace keeps an existing entry, so a name
// already in the table would keep its earlier handler.
void AddInspectCommands(CommandTable& commands) {
    commands.emplace("find", Find);
    commands.emplace("census", Census);
    commands.emplace("get", Get);
    commands.emplace("texts", Texts);
    commands.emplace("state", State);
    commands.emplace("saved", Saved);
    commands.emplace("sounds", Sounds);
}

} // namespace Playtest
