// Each land fully built, every worker hired, and the player standing still for a long stretch of game time: goods must
// go on selling to the end, nobody may stand stuck, and the object count and memory must stay level once the land has
// settled. MELVRA_SOAK_MINUTES sets the game minutes (20 by default); scripts/soak runs two game hours of one land.
#include "tests/support/playtest_process.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ranges>
#include <set>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Testing::PlaytestProcess;

// Every walker is looked at this often, so a stop shorter than this may go unseen; it is short beside the limit.
constexpr double kSampleSeconds = 10;
// The longest a worker or guest may stand at one spot in one state. The longest normal stop on this land, a guest
// sitting at a table until all four chairs are taken and the meal is eaten, lasts about a minute; a
// worker's longest step (a walk, a meal's garbage, a full back) is shorter; and on a land in full swing there is always
// something to carry, so a worker idle in one place that long is as much a fault as one that hangs.
constexpr double kStuckSeconds = 180;
// Counted as the same spot: a guest that shuffles forward in a queue moves a place of 0.9 m.
constexpr double kSameSpotMetres = 0.3;
// Once settled, the scene may hold this share of objects more or fewer than it held at the end of the settling,
// and the memory may grow by this much: guests and bills come and go, but nothing may pile up.
constexpr double kObjectBand = 0.05;
constexpr double kMemoryBandMb = 8;
// Under the address sanitizer the process also holds the sanitizer's quarantine of freed blocks, which fills on its
// own terms; there leaks are the sanitizer's to report, and only the plain build's memory is measured.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryIsMeasured = false;
#else
constexpr bool kMemoryIsMeasured = true;
#endif
#else
constexpr bool kMemoryIsMeasured = true;
#endif
constexpr int kHireRounds = 6;
// A guest asleep at a table stays until the player comes to wake them: that wait is the game's, not a hang. So does a
// guest queueing at a counter that nobody is hired to serve.
constexpr std::string_view kSleeping = "OnSleepingState";
constexpr std::array<std::string_view, 2> kQueueing = {"OnQueue", "OnSellingStand"};

// A land to soak, and its counter, where the player serves to earn what the hires cost.
struct Land {
    std::string_view name;
    std::string_view counter;
};
constexpr std::array kLands = {Land{"Melvraland", "ChocolateCounter"}, Land{"Plommiland", "Counter"},
                               Land{"Crundaland", "Cashier"}};
// The stands where guests pay, in every land.
constexpr std::array<std::string_view, 2> kStandTypes = {"SellingStand", "CrundaSellingStand"};

// A kind of walker watched for stops, and the described fields that together name what it is doing (the second
// may be left empty).
struct Walker {
    std::string_view type;
    std::array<std::string_view, 2> fields;
};
constexpr std::array<Walker, 4> kWorkers = {
    Walker{"CafeSideWorker", {"workerState", "task"}}, Walker{"FarmerWorker", {"workerState", "task"}},
    Walker{"CrundaCafeWorker", {"state"}}, Walker{"CrundaFarmWorker", {"state"}}};
constexpr std::array<Walker, 2> kGuests = {Walker{"TableCustomer", {"state"}}, Walker{"StandCustomer", {"state"}}};

// So that a failure names the land, not its bytes.
void PrintTo(const Land& land, std::ostream* out) {
    *out << land.name;
}

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

double Distance(const json& a, const json& b) {
    return std::hypot(a.at(0).get<double>() - b.at(0).get<double>(), a.at(2).get<double>() - b.at(2).get<double>());
}

// Where a walker was first seen in its present state, and since when.
struct Standing {
    json position;
    std::string state;
    double since = 0;
    double seenAt = 0;
    bool reported = false;
};

// One stop of more than the limit: who, doing what, where and for how long.
struct Stuck {
    std::string path;
    std::string state;
    json position;
    double from = 0;

    std::string Describe() const {
        return fmt::format("{} stood at {} in \"{}\" from game minute {:.1f}", path, position.dump(), state, from / 60);
    }
};

struct Sample {
    double seconds = 0;
    long objects = 0;
    double rssMb = 0;
    long sold = 0;
    json census; // Objects under each of the scenes' roots.
};

// The roots whose objects grew the most from `from` to `to`, to say where a growing count lies.
std::string Growth(const json& from, const json& to) {
    std::vector<std::pair<long, std::string>> grown;
    for (const auto& [root, count] : to.items())
        if (const long more = count.get<long>() - from.value(root, 0L); more > 0)
            grown.emplace_back(more, root);
    std::ranges::sort(grown, std::greater{});
    std::string listed;
    for (std::size_t index = 0; index < std::min<std::size_t>(grown.size(), 5); ++index)
        listed += fmt::format("{}{} +{}", index == 0 ? "" : ", ", grown[index].second, grown[index].first);
    return listed.empty() ? "nothing grew" : listed;
}

class SoakTest : public testing::TestWithParam<Land> {
protected:
    void SetUp() override {
        // The land with everything bought and hired, written by the game's own save code.
        const fs::path bench = fs::path(MELVRA_PLAYTEST).parent_path() / "melvra_land_bench";
        std::string command = fmt::format("'{}' --data-dir '{}' --buy-everything --land {}", bench.string(),
                                          Data().string(), GetParam().name);
        for (const std::string& option : ContentOptions())
            command += fmt::format(" '{}'", option);
        command += fmt::format(" > /dev/null 2> '{}'", (_folder.Path() / "build.log").string());
        ASSERT_EQ(std::system(command.c_str()), 0)
            << "the built land could not be made: see " << (_folder.Path() / "build.log");
    }

    fs::path Data() const { return _folder.Path() / "data"; }
    // The game's content, and MELVRA_SOAK_CONTENT laid over it when set, as a land's draft is tried out.
    static std::vector<std::string> ContentOptions() {
        std::vector<std::string> options{"--content", Content().string()};
        if (const char* overlay = std::getenv("MELVRA_SOAK_CONTENT"); overlay && *overlay)
            options.insert(options.end(), {"--content", overlay});
        return options;
    }
    static fs::path Content() { return fs::path(MELVRA_SOURCE_FOLDER) / "content"; }

    // What the café has earned from sales so far: the bills lying on the counters' money piles. The player stands
    // still, so no bill is picked up and the total only grows.
    static long Sold(PlaytestProcess& game) {
        std::vector<std::string> stands;
        for (const std::string& stand : Stands(game))
            stands.push_back(stand + "/");
        long total = 0;
        for (const json& pile : game.Ask("find MoneyStorage").value("objects", json::array())) {
            const std::string path = pile.at("path");
            if (std::ranges::any_of(stands, [&path](const std::string& stand) { return path.starts_with(stand); }))
                total += game.Ask("get " + path + " MoneyStorage")["fields"].value("totalValue", 0L);
        }
        return total;
    }

    // Every active walker of `type`, with the state that `field` of it names.
    void Look(PlaytestProcess& game, std::string_view type, const std::array<std::string_view, 2>& fields, double now,
              std::map<std::string, Standing>& seen, const std::set<std::string_view>& waitsForThePlayer = {}) {
        std::set<std::string> paths;
        for (const json& object : game.Ask(fmt::format("find {}", type)).value("objects", json::array())) {
            const std::string path = object.at("path");
            if (!object.value("active", false))
                continue;
            // Two walkers on one path would be read as one, and neither could be seen to stand still.
            if (!paths.insert(path).second)
                ADD_FAILURE() << "two walkers share the path " << path;
            const json described = game.Ask(fmt::format("get {} {}", path, type)).value("fields", json::object());
            std::string state;
            for (const std::string_view field :
                 fields | std::views::filter([](std::string_view name) { return !name.empty(); }))
                state += (state.empty() ? "" : "/") + described.value(std::string(field), std::string("?"));
            const json& position = object.at("position");
            const auto known = seen.find(path);
            if (known == seen.end() || known->second.state != state ||
                Distance(known->second.position, position) > kSameSpotMetres) {
                seen[path] = {.position = position, .state = state, .since = now, .seenAt = now};
                continue;
            }
            Standing& standing = known->second;
            standing.seenAt = now;
            if (!waitsForThePlayer.contains(state) && now - standing.since > _longest.seconds)
                _longest = {path, state, now - standing.since};
            if (!standing.reported && now - standing.since > kStuckSeconds && !waitsForThePlayer.contains(state)) {
                standing.reported = true;
                _stuck.push_back({path, state, position, standing.since});
            }
        }
    }

    // The built land holds every building and every kind's hires, but its hire zones still wait to be paid: the
    // player serves at the counter, picks up the bills and pays each open zone, as a player would, until none is left.
    static void PayTheHireZones(PlaytestProcess& game) {
        const std::string counter(GetParam().counter);
        for (int round = 0; round < kHireRounds; ++round) {
            std::vector<std::string> open;
            for (const json& zone : game.Ask("find WorkerHireMeGenericDropZone").value("objects", json::array())) {
                const std::string path = zone.at("path");
                const json fields = game.Ask("get " + path + " WorkerHireMeGenericDropZone")["fields"];
                if (zone.value("active", false) && fields.value("isAvailable", false) &&
                    !fields["moneyDropZoneData"].value("isBought", true))
                    open.push_back(path);
            }
            if (open.empty())
                return;
            game.Ask("walk " + counter + "/Objects/Spot");
            game.Ask("wait 120");
            game.Ask("walk " + counter + "/Objects/Money");
            game.Ask("wait 2");
            for (const std::string& zone : open) {
                game.Ask("walk " + zone);
                game.Ask("wait 5");
            }
        }
        ADD_FAILURE() << "the hire zones were still not all paid after " << kHireRounds << " rounds";
    }

    // The paths of every stand where guests pay.
    static std::vector<std::string> Stands(PlaytestProcess& game) {
        std::vector<std::string> stands;
        for (const std::string_view type : kStandTypes)
            for (const json& stand : game.Ask(fmt::format("find {}", type)).value("objects", json::array()))
                stands.push_back(stand.at("path").get<std::string>());
        return stands;
    }

    static std::vector<std::string> UnservedStands(PlaytestProcess& game) {
        std::vector<std::string> unserved;
        for (const std::string_view type : kStandTypes)
            for (const json& stand : game.Ask(fmt::format("find {}", type)).value("objects", json::array())) {
                const std::string path = stand.at("path");
                if (!game.Ask(fmt::format("get {} {}", path, type))["fields"].value("hasCashier", false))
                    unserved.push_back(path);
            }
        return unserved;
    }

    Testing::TempFolder _folder;
    std::vector<Stuck> _stuck;
    // The longest stop seen that counts, to show how near the limit the land comes.
    struct {
        std::string path;
        std::string state;
        double seconds = 0;
    } _longest;
};

TEST_P(SoakTest, TheBuiltLandPlaysOnWithThePlayerStandingStill) {
    const int minutes = FromEnvironment("MELVRA_SOAK_MINUTES", 20);
    // The land fills its piles, tables and queues first, for a good ten minutes; the short form settles for half its
    // time.
    const double settleMinutes = std::min(20.0, minutes / 2.0);
    const double lastMinutes = std::min(10.0, minutes / 2.0);
    std::vector<std::string> arguments{"--data-dir", Data().string()};
    std::ranges::copy(ContentOptions(), std::back_inserter(arguments));
    PlaytestProcess game(arguments, _folder.Path() / "log");
    ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
    // The game opens the first land whatever was played last; the others are reached through its land switch.
    const std::string land(GetParam().name);
    if (game.Ask("state").value("land", "") != land)
        ASSERT_TRUE(game.Ask("travel " + land).value("ok", false)) << game.Log();
    ASSERT_THAT(game.Ask("state")["locked"], testing::IsEmpty()) << "the land is not fully built";
    PayTheHireZones(game);
    // A stand that the land offers nobody to serve at is served by the player alone, and the player stands still.
    // Cars cannot be told apart by the stand they queue at, so they are judged only once every stand is served.
    const std::vector<std::string> unserved = UnservedStands(game);
    for (const std::string& stand : unserved)
        std::cout << "note: nobody serves at " << stand
                  << ", so its queue waits for the player, and guests in queues and cars are not judged\n";
    std::set<std::string_view> guestsWaitingForThePlayer{kSleeping};
    if (!unserved.empty())
        guestsWaitingForThePlayer.insert(kQueueing.begin(), kQueueing.end());
    game.Ask("stats");

    std::map<std::string, Standing> seen;
    std::vector<Sample> samples;
    long errors = 0;
    const int steps = static_cast<int>(std::lround(minutes * 60 / kSampleSeconds));
    for (int step = 1; step <= steps; ++step) {
        const json waited = game.Ask(fmt::format("wait {}", kSampleSeconds));
        ASSERT_TRUE(waited.value("ok", false)) << waited.dump() << "\n" << game.Log();
        const double now = step * kSampleSeconds;
        for (const Walker& worker : kWorkers)
            Look(game, worker.type, worker.fields, now, seen);
        for (const Walker& guest : kGuests)
            Look(game, guest.type, guest.fields, now, seen, guestsWaitingForThePlayer);
        if (unserved.empty())
            Look(game, "CarCustomer", {"currentState"}, now, seen);
        // A guest who went back to the pool shows up under another path: whoever was not seen now starts afresh.
        std::erase_if(seen, [now](const auto& entry) { return entry.second.seenAt < now; });
        if (step % static_cast<int>(60 / kSampleSeconds) != 0)
            continue;
        const json stats = game.Ask("stats");
        errors += stats.value("errors", 0L);
        samples.push_back(
            {now, stats.value("objects", 0L), stats.value("rssMb", 0.0), Sold(game), game.Ask("census 1")["counts"]});
        std::cout << fmt::format("minute {:3.0f}: {} objects, {:.1f} MB, {} earned at the counters\n", now / 60,
                                 samples.back().objects, samples.back().rssMb, samples.back().sold);
    }

    std::cout << fmt::format("longest stop: {:.0f} s, {} in \"{}\"\n", _longest.seconds, _longest.path, _longest.state);
    EXPECT_EQ(errors, 0) << game.Log();
    for (const Stuck& stuck : _stuck)
        ADD_FAILURE() << stuck.Describe();

    const auto at = [&samples](double minute) {
        return *std::ranges::find_if(samples, [minute](const Sample& sample) { return sample.seconds >= minute * 60; });
    };
    EXPECT_GT(samples.back().sold, at(minutes - lastMinutes).sold)
        << "nothing sold in the last " << lastMinutes << " game minutes";

    const Sample settled = at(settleMinutes);
    for (const Sample& sample : samples) {
        if (sample.seconds < settled.seconds)
            continue;
        EXPECT_LE(std::abs(sample.objects - settled.objects), kObjectBand * static_cast<double>(settled.objects))
            << fmt::format("at minute {:.0f} the scene held {} objects, {} once settled; grown: {}",
                           sample.seconds / 60, sample.objects, settled.objects, Growth(settled.census, sample.census));
        if (kMemoryIsMeasured)
            EXPECT_LE(sample.rssMb - settled.rssMb, kMemoryBandMb)
                << fmt::format("at minute {:.0f} the game held {:.1f} MB, {:.1f} once settled", sample.seconds / 60,
                               sample.rssMb, settled.rssMb);
    }
    game.Finish();
}

INSTANTIATE_TEST_SUITE_P(Lands, SoakTest, testing::ValuesIn(kLands),
                         [](const testing::TestParamInfo<Land>& land) { return std::string(land.param.name); });

} // namespace
