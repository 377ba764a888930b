#include "tests/support/game_progress.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <tuple>

namespace Testing {
namespace {

using nlohmann::json;

// Every "paidAmount" in a save entry, however deep: buildings, their upgrade levels and zones.
long SumOfPaid(const json& value) {
    long sum = 0;
    if (value.is_object())
        for (const auto& [key, member] : value.items())
            sum += key == "paidAmount" && member.is_number() ? member.get<long>() : SumOfPaid(member);
    else if (value.is_array())
        for (const json& member : value)
            sum += SumOfPaid(member);
    return sum;
}

long PaidIn(PlaytestProcess& game, std::string_view file, std::string_view key) {
    const json saved = game.Ask(fmt::format("saved {} {}", file, key));
    return saved.value("ok", false) ? SumOfPaid(saved.at("value")) : 0;
}

// The lands marked in one of the two lists of lands, as the game holds them: each mark is saved the moment it is made,
// and they are read from the save at the start.
std::set<std::string> MarkedLands(const json& recorder, std::string_view list) {
    std::set<std::string> lands;
    for (const json& land : recorder.value(list, json::array()))
        if (land.value("isMapOpened", false))
            lands.insert(land.at("progressedMap").dump());
    return lands;
}

json MapRecords(PlaytestProcess& game) {
    for (const json& recorder : game.Ask("find MapProgressionRecorder").value("objects", json::array()))
        return game.Ask(fmt::format("get {} MapProgressionRecorder", recorder.at("path").get<std::string>()))
            .value("fields", json::object());
    return json::object();
}

} // namespace

std::string GameProgress::LostIn(const GameProgress& later) const {
    std::vector<std::string> losses;
    if (later.Worth() < Worth())
        losses.push_back(fmt::format("worth {} of {}", later.Worth(), Worth()));
    if (later.stars < stars)
        losses.push_back(fmt::format("{} of {} stars", later.stars, stars));
    if (later.billsPickedUp < billsPickedUp)
        losses.push_back(fmt::format("{} of {} bills picked up", later.billsPickedUp, billsPickedUp));
    for (const std::string& id : unlocked)
        if (!later.unlocked.contains(id))
            losses.push_back(fmt::format("{} no longer bought", id));
    for (const auto& [lands, later, what] :
         {std::tuple{&openedLands, &later.openedLands, "opened"}, std::tuple{&paidLands, &later.paidLands, "paid"}})
        for (const std::string& land : *lands)
            if (!later->contains(land))
                losses.push_back(fmt::format("land {} no longer {}", land, what));
    return fmt::format("{}", fmt::join(losses, ", "));
}

std::string GameProgress::Describe() const {
    // Stars and diamonds left lying are credited at the next start, so a description that must read the same after
    // a restart leaves them out; what is lost of them is checked apart.
    return fmt::format("money {}, paid in {}, bills {}, bought [{}], lands opened [{}] and paid [{}]", money, paidIn,
                       billsPickedUp, fmt::join(unlocked, " "), fmt::join(openedLands, " "), fmt::join(paidLands, " "));
}

GameProgress ReadProgress(PlaytestProcess& game) {
    GameProgress progress;
    const json state = game.Ask("state");
    if (!state.value("ok", false))
        throw std::runtime_error("no state: " + state.dump());
    progress.money = state.at("currencies").value("money", 0L);
    progress.diamonds = state.at("currencies").value("diamond", 0L);
    progress.stars = state.at("currencies").value("star", 0L);
    for (const json& id : state.at("unlocked"))
        progress.unlocked.insert(id.get<std::string>());
    progress.paidIn = PaidIn(game, "Vornik/V1_Buildings", "Buildings") + PaidIn(game, "Vornik/V1_Zones", "Zones");
    const json lands = MapRecords(game);
    progress.openedLands = MarkedLands(lands, "progressedMaps");
    progress.paidLands = MarkedLands(lands, "boughtMaps");
    for (const json& pile : game.Ask("find StarterMoney").value("objects", json::array())) {
        const json fields = game.Ask(fmt::format("get {} StarterMoney", pile.at("path").get<std::string>()));
        progress.billsPickedUp += fields.value("fields", json::object()).value("pickedUpCount", 0L);
    }
    return progress;
}

} // namespace Testing
