// The testers' VIP: a stand-in customer prize that calls a VIP through the loaded land's own customer spawner, the
// same call a real prize makes, and is taken or runs out when the tester says so. It lets a VIP's visit be watched
// in a land whatever prizes the land has.
#include "engine/content/content.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "framework/idle/items/resource_item.h"
#include "game/customers/stand_customer_spawner.h"
#include "game/customers/table_customer_spawner.h"
#include "game/customers/vip/stand_customer_vip.h"
#include "game/customers/vip/table_vip_customer.h"
#include "tests/playtest/commands.h"
#include "tests/playtest/paths.h"
#include "tests/playtest/session.h"
#include "tests/support/stand_in_vip_prize.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

constexpr float kTip = 1000;
constexpr float kAheadOfPlayer = 3; // Metres, where the prize stands unless told.

Engine::Ref<Testing::StandInVipPrize> prize;
Engine::Ref<Game::Customer> vip;

template <class Spawner>
Spawner* FindSpawner() {
    Spawner* found = nullptr;
    VisitAll([&](const Engine::Object& object, const std::string&, int) {
        if (!found && object.IsActive())
            found = object.Get<Spawner>();
    });
    return found;
}

Engine::Vec3 PrizePoint(const Arguments& arguments) {
    if (arguments.words.size() >= 3)
        return {static_cast<float>(arguments.Number(1)), 0, static_cast<float>(arguments.Number(2))};
    const Engine::Object* player = Engine::FindWithTag("Player");
    if (!player)
        throw CommandError("there is no player to put the prize before; give X Z");
    const Engine::Vec3 ahead = player->Position() + player->Forward() * kAheadOfPlayer;
    return Engine::Navigation::Sample(ahead, kAheadOfPlayer).value_or(ahead);
}

void Answer(Platform::Json& answer) {
    answer["vip"] = vip ? Platform::Json(UniquePath(vip->GetObject())) : Platform::Json();
    answer["state"] = vip && vip->GetObject().IsActive() ? vip->GetStateMachine().CurrentStateKey() : "";
    answer["exits"] = prize ? prize->exits : 0;
    // The tip: what is still to be thrown, and what lies thrown and not yet picked up.
    const Game::VipParts* parts = nullptr;
    if (auto* table = dynamic_cast<Game::TableVipCustomer*>(vip.Get()))
        parts = &table->DataPool();
    else if (auto* stand = dynamic_cast<Game::StandCustomerVip*>(vip.Get()))
        parts = &stand->DataPool();
    int lying = 0;
    if (parts)
        for (const Engine::Ref<VornikStudio::ResourceItem>& bill : parts->money.SpawnedMoneys())
            lying += bill ? bill->value : 0;
    answer["leftMoney"] = parts ? parts->money.LeftMoneyAmount() : 0;
    answer["moneyLying"] = lying;
}

void CallVip(const Arguments& arguments, Platform::Json& answer) {
    const auto& source = Engine::LoadAsset<Engine::ObjectTemplate>(arguments.words[0]);
    Testing::StandInVipPrize& called = Testing::StandInVipPrize::Create(PrizePoint(arguments), source, kTip);
    // The prize's type is the look's name, with the third land's prefix dropped: "vip_prince_1".
    std::string type(arguments.words[0].substr(arguments.words[0].rfind('/') + 1));
    if (type.starts_with("stand_"))
        type.erase(0, std::string_view("stand_").size());
    called.rewardType = type;
    if (auto* tables = FindSpawner<Game::TableCustomerSpawner>())
        called.Call([&](Game::VipPrize& it) -> Game::IVipCustomer& {
            Game::TableVipCustomer& table = tables->SpawnVipCustomer(it);
            vip = &table;
            return table;
        });
    else if (auto* shop = FindSpawner<Game::StandCustomerSpawner>())
        called.Call([&](Game::VipPrize& it) -> Game::IVipCustomer& {
            Game::StandCustomerVip& stand = shop->SpawnVipCustomer(it);
            vip = &stand;
            return stand;
        });
    else
        throw CommandError("this land has no open customer spawner to call a VIP through");
    prize = called;
    answer["prize"] = UniquePath(called.GetObject());
}

void Vip(Session&, const Arguments& arguments, Platform::Json& answer) {
    constexpr std::string_view kUsage = "vip TEMPLATE [X Z] | vip grant | vip expire | vip state";
    if (arguments.words.empty())
        throw CommandError(fmt::format("expected: {}", kUsage));
    const std::string_view what = arguments.words[0];
    if (what == "grant" || what == "expire") {
        if (!prize || !prize->vip)
            throw CommandError("no VIP is waiting on a prize");
        what == "grant" ? prize->Grant() : prize->Expire();
    } else if (what != "state") {
        CallVip(arguments, answer);
    }
    Answer(answer);
}

} // namespace

void AddVipCommands(CommandTable& commands) {
    commands.emplace("vip", Vip);
}

} // namespace Playtest
