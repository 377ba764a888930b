#include "tests/playtest/autoplay.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/joystick.h"
#include "framework/core/popups/base_pop_up.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/upgrades/upgrade_pop_up.h"
#include "game/lands/map_controller.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/progression/diamond_manager.h"
#include "game/lands/progression/diamond_teleport_handler.h"
#include "game/lands/progression/level_progression_handler.h"
#include "game/lands/progression/level_progression_zone.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "game/world/storages/money_storage.h"
#include "game/world/zones/money_drop_zone.h"
#include "game/world/zones/progression_mode.h"
#include "platform/log.h"
#include "tests/playtest/autoplay_jobs.h"
#include "tests/playtest/autoplay_upgrades.h"
#include "tests/playtest/session.h"
#include "tests/playtest/steering.h"

#include <map>
#include <set>

namespace Playtest {
namespace {

using Jobs::Job;

// How often, at least, the purchases are counted.
constexpr int kCheckFrames = 15;
// With nothing to do, the player stands this long before looking again.
constexpr double kIdleSeconds = 0.5;
// A walk that has not moved this far in that long is stuck. Its place, like that of a job that came to nothing, is
// then left alone for a while.
constexpr float kProgressMetres = 0.25f;
constexpr double kStuckSeconds = 1.5;
constexpr double kLongestWalkSeconds = 40;
constexpr double kAvoidSeconds = 20;
// Walks give piles that they do not go to this much room, unless the pile lies this near the walk's end.
constexpr float kKeepClearMetres = 1.8f;
// Facing a point means within about 20 degrees of it; the turn tilts the stick this little, to walk but a step.
constexpr float kFacingCosine = 0.94f;
constexpr float kTurningTilt = 0.1f;
// An upgrade list opened for nothing, its rows out of a finger's reach, is left shut this long.
constexpr double kListRestSeconds = 20;

// A diamond player is never offered the levels' expansions, nor a star player one whose level this play has not
// reached, as in a land reached by travel without the stars of the lands before it.
bool IsOnOffer(const Game::LevelProgressionZone& zone) {
    if (!Engine::Shared<Game::ProgressionMode>().isStarSystemActive)
        return false;
    if (zone.IsAvailable() || zone.IsUnlocked())
        return true;
    const Engine::Ref<Game::LevelProgressionHandler> levels = Game::LevelProgressionHandler::Instance();
    return levels && zone.Level() > 0 && levels->GetLevel() >= zone.Level();
}

// The ids of what is bought, and whether anything is left to buy: the buildings and the zones sold for money, those
// not yet on offer included.
struct Ledger {
    std::set<std::string> bought;
    bool isAnyLeft = false;
    std::map<std::string, int> upgradeLevels;

    static Ledger Read() {
        Ledger ledger;
        ledger.upgradeLevels = Jobs::UpgradeLevels();
        for (const VornikStudio::Building* building :
             Engine::FindAll<VornikStudio::Building>(Engine::Search::IncludeInactive)) {
            // Its zone holds its record once the land has wired it.
            const VornikStudio::BuildingPersistData* record =
                building->dropZone ? building->dropZone->BuildingData() : nullptr;
            if (!building->buildingItem || (record && !Jobs::IsSoldForMoney(record->cost)))
                continue;
            if (building->IsUnlocked())
                ledger.bought.insert(building->buildingItem->id);
            else
                ledger.isAnyLeft = true;
        }
        for (const Game::MoneyDropZone* zone : Engine::FindAll<Game::MoneyDropZone>(Engine::Search::IncludeInactive)) {
            if (!zone->zoneData || !Jobs::IsSoldForMoney(zone->GetCost()))
                continue;
            if (const auto* level = dynamic_cast<const Game::LevelProgressionZone*>(zone); level && !IsOnOffer(*level))
                continue;
            if (zone->IsUnlocked())
                ledger.bought.insert(zone->ZoneID());
            else
                ledger.isAnyLeft = true;
        }
        return ledger;
    }
};

// Whether some land is still to be opened: the road goes on from here, by the last level's map zone or the diamonds.
bool IsRoadAhead() {
    const Engine::Ref<Game::PrelandSystemContainer> preland = Game::PrelandSystemContainer::Instance();
    if (!preland || !preland->mapProgressionRecorder)
        return false;
    return std::ranges::any_of(preland->mapProgressionRecorder->progressedMaps,
                               [](const Game::ProgressedMap& map) { return !map.isMapOpened; });
}

// Whether the game is taking the player to another land: the teleport's spin, then the switch behind the curtain.
bool IsLandChanging() {
    const Engine::Ref<Game::DiamondManager> diamonds = Game::DiamondManager::Instance();
    if (diamonds && diamonds->diamondTeleportHandler && diamonds->diamondTeleportHandler->IsTeleporting())
        return true;
    const Engine::Ref<Game::MapController> lands = Game::MapController::Instance();
    return lands && lands->IsChangingScene();
}

// The land being played: the active scene once a land has loaded over the start-up scene.
std::string LandName() {
    auto& scenes = Engine::Shared<Engine::Scenes>();
    return scenes.All().size() > 1 ? scenes.Active().Name() : std::string();
}

// The piles where customers' money lands, watched every frame for the first sale: the player may take a bill soon after
// it lands.
class SaleWatch {
public:
    void Refresh() {
        _piles.clear();
        for (Game::MoneyStorage* pile : Engine::FindAll<Game::MoneyStorage>(Engine::Search::IncludeInactive))
            _piles.emplace_back(*pile);
    }

    void Look(std::optional<double>& firstSale) const {
        if (firstSale)
            return;
        if (std::ranges::any_of(
                _piles, [](const Engine::Ref<Game::MoneyStorage>& pile) { return pile && pile->TotalValue() > 0; }))
            firstSale = Engine::Time::Now();
    }

private:
    std::vector<Engine::Ref<Game::MoneyStorage>> _piles;
};

// One job under way: the walk to its point, then the standing there.
class Task {
public:
    // Fruitless: it stood there, and nothing came of it.
    enum class Outcome { Going, Done, Stuck, Fruitless };

    Task(Job job, Engine::Vec3 from, std::vector<Jobs::KeepClear> keepClear)
        : _job(std::move(job)), _route(_job.point), _lastMoved(from) {
        for (const Jobs::KeepClear& place : keepClear)
            if ((!_job.place || place.objectId != _job.place->Id()) &&
                Route::FlatDistance(place.point, _job.point) > kKeepClearMetres)
                _keepClear.push_back(place.point);
    }

    const Job& GetJob() const { return _job; }

    // Sets the joystick for the coming frame.
    Outcome Step(const Engine::Object& player) {
        if (_job.isDone())
            return Outcome::Done;
        return _isStanding ? Stand(player) : Walk(player);
    }

private:
    Outcome Walk(const Engine::Object& player) {
        const Engine::Vec3 position = player.Position();
        if (_route.IsOver(position)) {
            _isStanding = true;
            _lastProgress = _job.progress();
            return Stand(player);
        }
        _walked += Session::kStepSeconds;
        _sinceMoved += Session::kStepSeconds;
        if (Route::FlatDistance(_lastMoved, position) > kProgressMetres) {
            _lastMoved = position;
            _sinceMoved = 0;
        }
        if (_sinceMoved >= kStuckSeconds || _walked >= kLongestWalkSeconds)
            return Outcome::Stuck;
        const Engine::Vec2 axes = StickTowards(Heading(position));
        Engine::Joystick::Hold(axes.x, axes.y);
        return Outcome::Going;
    }

    // Along the route, pushed aside by each place to keep clear as it comes near.
    Engine::Vec3 Heading(Engine::Vec3 position) {
        const Engine::Vec3 next = _route.Next(position) - position;
        Engine::Vec3 heading = glm::normalize(Engine::Vec3(next.x, 0, next.z) + Engine::Vec3(0, 0, 1e-6f));
        for (const Engine::Vec3& place : _keepClear) {
            const Engine::Vec3 away(position.x - place.x, 0, position.z - place.z);
            const float distance = glm::length(away);
            if (distance > 0 && distance < kKeepClearMetres)
                heading += away / distance * (2 * (kKeepClearMetres - distance) / kKeepClearMetres);
        }
        return heading;
    }

    Outcome Stand(const Engine::Object& player) {
        if (Turn(player))
            return Outcome::Going;
        Engine::Joystick::Hold(0, 0);
        const long progress = _job.progress();
        if (progress != _lastProgress) {
            _sinceProgress = 0;
            _hasProgressed = true;
        } else {
            _sinceProgress += Session::kStepSeconds;
        }
        _lastProgress = progress;
        if (_sinceProgress < _job.patienceSeconds)
            return Outcome::Going;
        return _hasProgressed ? Outcome::Done : Outcome::Fruitless;
    }

    // Turns the player towards the job's point to face, with the stick barely tilted so that it hardly moves; false
    // once it faces that way, or has nothing to face.
    bool Turn(const Engine::Object& player) const {
        if (!_job.facing)
            return false;
        const Engine::Vec3 ahead = *_job.facing - player.Position();
        const Engine::Vec3 flat(ahead.x, 0, ahead.z);
        const Engine::Vec3 forward(player.Forward().x, 0, player.Forward().z);
        if (glm::length(flat) < kProgressMetres || glm::length(forward) == 0 ||
            glm::dot(glm::normalize(flat), glm::normalize(forward)) >= kFacingCosine)
            return false;
        const Engine::Vec2 axes = StickTowards(flat) * kTurningTilt;
        Engine::Joystick::Hold(axes.x, axes.y);
        return true;
    }

    Job _job;
    Route _route;
    std::vector<Engine::Vec3> _keepClear;
    Engine::Vec3 _lastMoved;
    double _walked = 0;
    double _sinceMoved = 0;
    bool _isStanding = false;
    long _lastProgress = 0;
    double _sinceProgress = 0;
    bool _hasProgressed = false;
};

// The button that closes a pop-up: the first shown one named "Close" in it.
const Engine::Object* CloseButtonOf(const VornikStudio::BasePopUp& popUp) {
    for (const Engine::Button* button : popUp.GetObject().GetAllInChildren<Engine::Button>())
        if (button->GetObject().Name() == "Close" && button->GetObject().IsActive())
            return &button->GetObject();
    return nullptr;
}

bool IsAnyPopUpOpen() {
    return std::ranges::any_of(Engine::FindAll<VornikStudio::BasePopUp>(Engine::Search::IncludeInactive),
                               [](const VornikStudio::BasePopUp* popUp) { return popUp->IsOpen(); });
}

// Deals with an open pop-up as a player would to get back to the land: in an upgrade list, while `mayBuy`, taps the buy
// button of a row worth buying, and otherwise presses its close button. Says whether a pop-up was open, whether it was
// an upgrade list, and what came of the press.
enum class PopUpPress { None, Closed, ListClosed, Bought, BoughtNothing };

PopUpPress DealWithOpenPopUp(Session& session, bool mayBuy) {
    for (const VornikStudio::BasePopUp* popUp :
         Engine::FindAll<VornikStudio::BasePopUp>(Engine::Search::IncludeInactive)) {
        if (!popUp->IsOpen())
            continue;
        const Engine::Object* row = mayBuy ? Jobs::UpgradeRowWorthBuying(*popUp, session.ScreenSize()) : nullptr;
        // Only a list's rows ask for the purse, and a scene may have pop-ups but no economy.
        const int money = row ? VornikStudio::IdleInventory::TotalMoney() : 0;
        try {
            const Engine::Object* prize = row ? nullptr : Jobs::PrizeOfferButton(*popUp);
            const Engine::Object* target = row ? row : prize ? prize : CloseButtonOf(*popUp);
            if (!target)
                throw CommandError("it shows no Close button");
            if (row)
                Platform::Log::Info("autoplay: tap {} at {:.1f} s", row->Path(), Engine::Time::Now());
            Press(session, PixelOf(*target, session.ScreenSize()));
        } catch (const CommandError& error) {
            Platform::Log::Warning("autoplay: cannot press in the pop-up {}: {}", popUp->GetObject().Path(),
                                   error.what());
        }
        // Whatever the press did, the pop-up has a moment to go, or to show the row's next level, before the next look.
        session.Run(kIdleSeconds);
        if (row)
            return VornikStudio::IdleInventory::TotalMoney() != money ? PopUpPress::Bought : PopUpPress::BoughtNothing;
        return dynamic_cast<const VornikStudio::UpgradePopUp*>(popUp) ? PopUpPress::ListClosed : PopUpPress::Closed;
    }
    return PopUpPress::None;
}

} // namespace

AutoplayResult Autoplay(Session& session, double seconds, bool isOnTheRoad) {
    // However the play ends, it lets go of the joystick.
    struct LetGo {
        ~LetGo() { Engine::Joystick::Hold(0, 0); }
    } letGo;

    std::mt19937_64 random(session.Seed());
    AutoplayResult result;
    const Ledger first = Ledger::Read();
    std::set<std::string> bought = first.bought;
    std::map<std::string, int> upgradeLevels = first.upgradeLevels;
    // Unscaled time until which upgrade lists are left shut, after one was shut or a tap in it came to nothing.
    double listRestUntil = 0;
    Jobs::AvoidList& avoid = session.PlacesLeftAlone();
    std::optional<Task> task;
    std::string lastTold;
    // Counted in frames, which a time scale of nothing does not stop.
    const double start = Engine::Time::RealNow();
    SaleWatch sales;
    std::string land = LandName();
    for (int frame = 0; Engine::Time::RealNow() - start < seconds; ++frame) {
        // Between lands, on the game's road, there is nothing to read or do until the next one is playable.
        if (!session.Game().IsPlayable() || IsLandChanging()) {
            task.reset();
            Engine::Joystick::Hold(0, 0);
            session.Run(kIdleSeconds);
            continue;
        }
        if (const std::string now = LandName(); now != land) {
            land = now;
            result.arrivals.push_back({.land = land,
                                       .time = Engine::Time::Now(),
                                       .money = VornikStudio::IdleInventory::TotalMoney(),
                                       .diamonds = VornikStudio::IdleInventory::TotalDiamond()});
            Platform::Log::Info("autoplay: arrived in {} at {:.1f} s holding {} money and {} diamonds", land,
                                Engine::Time::Now(), result.arrivals.back().money, result.arrivals.back().diamonds);
            avoid.clear();
            task.reset();
            sales.Refresh();
        }
        // Each land arrived in has a first sale of its own.
        std::optional<double>& firstSale =
            result.arrivals.empty() ? result.firstSale : result.arrivals.back().firstSale;
        sales.Look(firstSale);
        // Counted too before each new job, so that the play ends as soon as the last purchase does.
        if (frame % kCheckFrames == 0 || !task) {
            if (!firstSale)
                sales.Refresh();
            const Ledger ledger = Ledger::Read();
            for (const std::string& id : ledger.bought)
                if (bought.insert(id).second)
                    result.purchases.push_back({.id = id, .time = Engine::Time::Now()});
            for (const auto& [line, level] : ledger.upgradeLevels)
                for (int& known = upgradeLevels[line]; known < level;)
                    result.upgrades.push_back({.line = line, .level = ++known, .time = Engine::Time::Now()});
            // An open window is dealt with first, so that the land is left as a player leaves it.
            if (!ledger.isAnyLeft && !IsAnyPopUpOpen() && !(isOnTheRoad && IsRoadAhead())) {
                result.isFinished = true;
                break;
            }
        }
        Engine::Object* player = Engine::FindWithTag("Player");
        if (!player) {
            session.Run(kIdleSeconds);
            continue;
        }
        const bool isListWanted = Engine::Time::RealNow() >= listRestUntil;
        if (const PopUpPress press = DealWithOpenPopUp(session, isListWanted); press != PopUpPress::None) {
            // A list shut, or a tap in it that bought nothing, leaves the lists alone for a while.
            if (press == PopUpPress::ListClosed || press == PopUpPress::BoughtNothing)
                listRestUntil = Engine::Time::RealNow() + kListRestSeconds;
            task.reset();
            continue;
        }
        if (const Engine::Object* leave = Jobs::RideLeaveButton()) {
            Platform::Log::Info("autoplay: get off with {} at {:.1f} s", leave->Path(), Engine::Time::Now());
            try {
                Press(session, PixelOf(*leave, session.ScreenSize()));
            } catch (const CommandError& error) {
                Platform::Log::Info("autoplay: cannot get off: {}", error.what());
            }
            session.Run(kIdleSeconds);
            task.reset();
            continue;
        }
        if (!task && isListWanted) {
            if (const Engine::Object* opener = Jobs::UpgradeListOpenerWorthPressing()) {
                Platform::Log::Info("autoplay: open the upgrade list at {:.1f} s", Engine::Time::Now());
                try {
                    Press(session, PixelOf(*opener, session.ScreenSize()));
                } catch (const CommandError& error) {
                    Platform::Log::Info("autoplay: cannot open the upgrade list: {}", error.what());
                }
                session.Run(kIdleSeconds);
                if (!IsAnyPopUpOpen())
                    listRestUntil = Engine::Time::RealNow() + kListRestSeconds;
                continue;
            }
        }
        if (!task) {
            std::optional<Job> job = Jobs::Choose(Jobs::Survey(*player, isListWanted), player->Position(), avoid,
                                                  Engine::Time::RealNow(), random);
            if (!job) {
                if (!lastTold.empty())
                    Platform::Log::Info("autoplay: nothing to do at {:.1f} s", Engine::Time::Now());
                lastTold.clear();
                Engine::Joystick::Hold(0, 0);
                session.Run(kIdleSeconds);
                continue;
            }
            // A run of one job, such as the points of one field, is told once.
            if (job->what != lastTold)
                Platform::Log::Info("autoplay: {} at {:.1f} s", job->what, Engine::Time::Now());
            lastTold = job->what;
            task.emplace(std::move(*job), player->Position(), Jobs::PilesToPassBy());
        }
        const Task::Outcome outcome = task->Step(*player);
        if ((outcome == Task::Outcome::Stuck || outcome == Task::Outcome::Fruitless) && task->GetJob().place) {
            Platform::Log::Info("autoplay: {} {}",
                                outcome == Task::Outcome::Stuck ? "could not walk to" : "nothing came of",
                                task->GetJob().what);
            avoid[{task->GetJob().place->Id(), task->GetJob().spot}] = Engine::Time::RealNow() + kAvoidSeconds;
        }
        if (outcome != Task::Outcome::Going)
            task.reset();
        session.StepFrame();
    }
    result.seconds = Engine::Time::RealNow() - start;
    return result;
}

} // namespace Playtest
