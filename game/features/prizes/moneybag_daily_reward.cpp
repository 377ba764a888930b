/*
 * Drops a money bag just in front of the player and plays it through to its end. DropMoneybag
 * creates the bag and hands the amount to GiveDailyReward, which starts Burst on it; Burst grows
 * the bag, shakes it, pays through kBurst, then shrinks and destroys it.
 */
#include "game/features/prizes/moneybag_daily_reward.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/core/settings/game_settings.h"
#include "game/lands/land_system_container.h"
#include "game/world/player/player.h"

namespace Game {

void MoneybagDailyReward::Describe(Fields& fields) {
    fields("explosionGlitter", _explosionGlitter);
}

void MoneybagDailyReward::GiveDailyReward(int givenMoneyAmount) {
    Start(Burst(givenMoneyAmount));
}

Routine MoneybagDailyReward::Burst(int amount) {
    Object& self = GetObject();
    self.SetLocalScale(0);
    co_await Tweens::Scale(self, 1, kGrowSeconds);
    if (_explosionGlitter)
        _explosionGlitter->Play();
    Tweens::Kill(self);
    Tweens::ShakeRotation(self, Vec3(kShakeStrength), kShakeSeconds, 10, 90).Ease(Ease::InBack);
    // Stays empty when there is no land or player, and Pay then credits the shares without flying
    // the bills.
    Ref<Object> player;
    if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance(); land && land->player)
        player = land->player->GetObject();
    co_await Start(kBurst.Pay(self, player, amount));
    if (_explosionGlitter)
        _explosionGlitter->Stop();
    co_await Tweens::Scale(self, 0, kShrinkSeconds).Ease(Ease::InBack);
    // Any tween left on the bag, such as the shake, is ended before its object goes.
    Tweens::Kill(self);
    self.Destroy();
}

void DropMoneybag(int amount) {
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    const Template<>& source = GameSettings::Current().dailyMoneyBagReward;
    if (!land || !land->player || !source)
        return;
    const Object& player = land->player->GetObject();
    Object& bag = source.Source().Instantiate();
    bag.SetPosition(player.Position() + player.Forward());
    if (auto* reward = bag.Get<MoneybagDailyReward>())
        reward->GiveDailyReward(amount);
}

} // namespace Game
