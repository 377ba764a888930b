// The autoplayer's work: what it can do in the scene as it stands, and which of it to do next. Nothing here knows a
// land; every job is found from the kinds of things in the scene: floor zones with a price, piles and what they
// accept and hold, things lying on the ground, the operator spots of stands, fields to mow and trees to knock.
#pragma once

#include "engine/base/ref.h"
#include "engine/math/vectors.h"
#include "engine/scene/object.h"

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace VornikStudio {
class BasePopUp;
struct Cost;
} // namespace VornikStudio

namespace Playtest::Jobs {

// What each kind of job is worth, before the walk to it: the whole of the autoplayer's policy. Buying comes first,
// since buying is the point; then what is in the hands, since nothing else can be carried while they are full; then
// tending tables, which hold guests up; then the steps that bring money in, and the money itself, which is worth more
// the larger the sum.
namespace Worth {
constexpr float kPay = 100;
// Offered only while no building or hire is in the purse's reach; above every job of goods, since each level hurries
// them all.
constexpr float kUpgrade = 60;
constexpr float kDeliver = 45; // For an empty pile twice as much: what it feeds stands idle.
constexpr float kTend = 35;    // Wiping a table, waking a guest, clearing garbage.
constexpr float kServe = 30;
constexpr float kFetch = 25;
constexpr float kMoney = 20; // And up to 40 more.
constexpr float kMow = 15;   // And knocking a tree, which throws out goods in the same way.
constexpr float kPrize = 5;  // A prize in the world near the player, taken for free or for an ad.
// Paying part of a price that the purse cannot meet yet only moves the money along, so it is done when nothing else
// is to be done.
constexpr float kPartPay = 1;
} // namespace Worth

struct Job {
    std::string what; // For the log: a verb and the object's path.
    Engine::Ref<Engine::Object> place;
    Engine::Vec3 point{0}; // Where the player stands to do it.
    float reach = 0.5f;    // How near the end of a walk must come to the point for the job to be done from there.
    float worth = 0;       // Before the walk there is counted.

    // Read while standing at the point: the job is over once `isDone` says so, or once `progress` has not changed
    // for `patienceSeconds`.
    std::function<bool()> isDone;
    std::function<long()> progress;
    double patienceSeconds = 2;
    // A point that the player turns to face before standing still, as a bat swings only at what is ahead.
    std::optional<Engine::Vec3> facing;
    // Which of the place's spots the point is, where a walk may fail to reach one and reach the rest, as the points
    // of dust on the land's floor; -1 for the place as a whole.
    int spot = -1;
};

// A place that walks keep their distance from, lest the player's touch trade with it on the way.
struct KeepClear {
    int objectId = 0;
    Engine::Vec3 point{0};
};

// The piles of goods that the player's touch would take from. Goods picked up in passing could fill the hands with
// what no pile has room for, and full hands can neither clear a table nor wipe it.
std::vector<KeepClear> PilesToPassBy();

// Whether a price is paid in money, not with ads, tickets or diamonds, which the autoplayer leaves alone.
bool IsSoldForMoney(const VornikStudio::Cost& cost);

// What is left to pay of the cheapest building or hire on offer now, if any is.
std::optional<int> CheapestPriceOnOffer();

// Every job that the scene offers the player now; the floor zones that open an upgrade list count only while
// `isUpgradeListWanted`.
std::vector<Job> Survey(const Engine::Object& player, bool isUpgradeListWanted);

// The world's live prizes near the player (`autoplay_prizes.cpp`), and the button of the prize window that a player
// taking a prize presses: null for another pop-up, or when it offers only tickets.
void AddPrizeJobs(std::vector<Job>& jobs, const Engine::Object& player);
const Engine::Object* PrizeOfferButton(const VornikStudio::BasePopUp& popUp);

// The shown button that puts the player off a ride, while the player rides. A walk may run into a parked tractor and
// get on; riding, the hands trade with no pile, so the autoplayer gets off as a player would.
const Engine::Object* RideLeaveButton();

// Places that could not be walked to, or where nothing came of a job, by object id and spot, and the unscaled time
// until which they are left alone.
using AvoidList = std::map<std::pair<int, int>, double>;

// The job worth the most for the walk it takes, among those whose point the navigation mesh reaches; a little
// chance, from `random`, parts jobs of nearly equal worth. Null when there is none.
std::optional<Job> Choose(std::vector<Job> jobs, Engine::Vec3 from, const AvoidList& avoid, double now,
                          std::mt19937_64& random);

} // namespace Playtest::Jobs
