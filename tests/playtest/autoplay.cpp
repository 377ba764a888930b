#include "tests/playtest/autoplay.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/joystick.h"
#include "framework/core/popups/base_pop_up.h"
#include "framework/idle/buildings/building.h"
#include "game/world/zones/money_drop_zone.h"
#include "platform/log.h"
#include "tests/playtest/autoplay_jobs.h"
#include "tests/playtest/session.h"
#include "tests/playtest/steering.h"

#include <set>

namespace Playtest {
namespace {

using Jobs::Job;

// How often the purchases are counted.
constexpr int kCheckFrames = 15;
// With nothing to do, the player stands this long before looking again.
constexpr double kIdleSeconds = 0.5;
// A walk that has not moved this far in that long is stuck. Its place, like that of a job that came to nothing, is
// then left alone for a while.
constexpr float kProgressMetres = 0.25f;
constexpr double kStuckSeconds = 3;
constexpr double kLongestWalkSeconds = 40;
constexpr double kAvoidSeconds = 20;
// Walks give piles that they do not go to this much room, unless the pile lies this near the walk's end.
constexpr float kKeepClearMetres = 1.8f;

// The ids of what is bought, and whether anything is left to buy: the buildings and the zones sold for money, those
// not yet on offer included.
struct Ledger {
    std::set<std::string> bought;
    bool isAnyLeft = false;

    static Ledger Read() {
        Ledger ledger;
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
            if (zone->IsUnlocked())
                ledger.bought.insert(zone->ZoneID());
            else
                ledger.isAnyLeft = true;
        }
        return ledger;
    }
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
    Outcome Step(Engine::Vec3 position) {
        if (_job.isDone())
            return Outcome::Done;
        return _isStanding ? Stand() : Walk(position);
    }

private:
    Outcome Walk(Engine::Vec3 position) {
        if (_route.IsOver(position)) {
            _isStanding = true;
            _lastProgress = _job.progress();
            return Stand();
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

    Outcome Stand() {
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

// Presses the close button of an open pop-up, as a player would to get back to the land. True if one was open.
bool CloseOpenPopUp(Session& session) {
    for (const VornikStudio::BasePopUp* popUp :
         Engine::FindAll<VornikStudio::BasePopUp>(Engine::Search::IncludeInactive)) {
        if (!popUp->IsOpen())
            continue;
        try {
            const Engine::Object* close = CloseButtonOf(*popUp);
            if (!close)
                throw CommandError("it shows no Close button");
            Press(session, PixelOf(*close, session.ScreenSize()));
        } catch (const CommandError& error) {
            Platform::Log::Warning("autoplay: cannot close the pop-up {}: {}", popUp->GetObject().Path(), error.what());
        }
        // Whatever the press did, the pop-up has a moment to go before the next look.
        session.Run(kIdleSeconds);
        return true;
    }
    return false;
}

} // namespace

AutoplayResult Autoplay(Session& session, double seconds) {
    // However the play ends, it lets go of the joystick.
    struct LetGo {
        ~LetGo() { Engine::Joystick::Hold(0, 0); }
    } letGo;

    std::mt19937_64 random(session.Seed());
    AutoplayResult result;
    std::set<std::string> bought = Ledger::Read().bought;
    Jobs::AvoidList avoid;
    std::optional<Task> task;
    std::string lastTold;
    // Counted in frames, which a time scale of nothing does not stop.
    const double start = Engine::Time::RealNow();
    for (int frame = 0; Engine::Time::RealNow() - start < seconds; ++frame) {
        if (frame % kCheckFrames == 0) {
            const Ledger ledger = Ledger::Read();
            for (const std::string& id : ledger.bought)
                if (bought.insert(id).second)
                    result.purchases.push_back({.id = id, .time = Engine::Time::Now()});
            if (!ledger.isAnyLeft) {
                result.isFinished = true;
                break;
            }
        }
        Engine::Object* player = Engine::FindWithTag("Player");
        if (!player) {
            session.Run(kIdleSeconds);
            continue;
        }
        if (CloseOpenPopUp(session)) {
            task.reset();
            continue;
        }
        if (!task) {
            std::optional<Job> job =
                Jobs::Choose(Jobs::Survey(*player), player->Position(), avoid, Engine::Time::RealNow(), random);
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
        const Task::Outcome outcome = task->Step(player->Position());
        if ((outcome == Task::Outcome::Stuck || outcome == Task::Outcome::Fruitless) && task->GetJob().place) {
            Platform::Log::Info("autoplay: {} {}",
                                outcome == Task::Outcome::Stuck ? "could not walk to" : "nothing came of",
                                task->GetJob().what);
            avoid[task->GetJob().place->Id()] = Engine::Time::RealNow() + kAvoidSeconds;
        }
        if (outcome != Task::Outcome::Going)
            task.reset();
        session.StepFrame();
    }
    result.seconds = Engine::Time::RealNow() - start;
    return result;
}

} // namespace Playtest
