/*
 * Plays out what becomes of items given to stacks that hold nothing. AddItem starts a tween or a
 * routine for an item it accepts and does not wait for it; money, tokens and keys are credited
 * when the flight ends, and only then is the item despawned or destroyed. The item must therefore
 * last until its animation is over.
 */
#include "framework/idle/stacks/swallowing_stacks.h"

#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/core/hud/camera_canvas.h"
#include "framework/core/progress/progress_circle_handler.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/money_earned.h"
#include "framework/idle/stacks/stack_handler.h"
#include "framework/idle/storages/special_piles.h"
#include "framework/idle/storages/storage.h"

namespace VornikStudio {
namespace {

constexpr float kPocketedScale = 0.2f;
constexpr float kCarSlideSeconds = 0.5f;

constexpr float kTokenLiftMetres = 1.5f;
constexpr float kTokenLiftSeconds = 0.8f;
constexpr float kTokenHoverSeconds = 0.3f;
constexpr float kTokenFlightSeconds = 0.5f;

constexpr float kKeyTextRevealSeconds = 0.6f;
constexpr Vec3 kKeyTextOffset{0, 2, 0};
constexpr Color kKeyTextColor{1, 0.9011698f, 0.4198113f, 1};

// Shrinks the item into the carrier.
Tween Pocket(ResourceItem& item, const StackHandler& carrier) {
    Object& object = item.GetObject();
    // Set before the flight, so that the item is marked as taken while it is still in the scene.
    item.pickable = false;
    Tweens::Kill(object);
    object.SetParent(&carrier.GetObject());
    Tweens::LocalMove(object, Vec3(0), carrier.CollectDuration()).Ease(Ease::InCubic);
    // The move takes just as long, so waiting for this tween covers both.
    return Tweens::Scale(object, kPocketedScale, carrier.CollectDuration()).Ease(Ease::InCubic);
}

} // namespace

void MoneyStack::AddItem(ResourceItem& item) {
    if (item.currency != _stackHandler.EconomyCurrency())
        return;
    // Despawning comes last, because the lines before it still read the item's value.
    Pocket(item, _stackHandler).OnComplete(&item, [&item] {
        IdleInventory::EarnMoney(item.value);
        onMoneyEarned()(item.value);
        Pool::Despawn(item);
    });
    _stackHandler.PlayFeedbacks(1, 1, false);
}

bool MoneyStack::TryGettingItemFromStorage(Storage& storage) {
    // The pile pays out by itself through TakeMoney; piles of a currency this stack does not
    // collect are left alone.
    if (auto* pile = dynamic_cast<IMoneyPile*>(&storage); pile && storage.HasCurrency(CollectableCurrencies()))
        pile->TakeMoney(StackTransform(), ItemAnimation::kHopHeight, _stackHandler.CollectDuration());
    return false;
}

void DiamondStack::AddItem(ResourceItem& item) {
    _stackHandler.PlayFeedbacks(1, 1, false);
    auto* token = dynamic_cast<IProgressToken*>(&item);
    if (!token)
        return;
    if (token->TokenKind() == IProgressToken::Kind::Key) {
        _stackHandler.Start(PocketKey(item));
        return;
    }
    token->PlayCollectEffect();
    const Ref<CameraCanvas> hud = CameraCanvas::Instance();
    const bool isStar = token->TokenKind() == IProgressToken::Kind::Star;
    _stackHandler.Start(FlyToHud(item,
                                 !hud     ? nullptr
                                 : isStar ? hud->starPoint
                                          : hud->diamondPoint,
                                 token->TokenKind()));
}

// Takes the Refs by value, since the routine runs on after AddItem has returned.
Routine DiamondStack::FlyToHud(Ref<ResourceItem> item, Ref<Object> hudPoint, IProgressToken::Kind kind) {
    const Ref<Object> object = item->GetObject();
    item->pickable = false;
    // A token idles by bobbing and spinning its first descendants.
    for (Object* part = object.Get(); part; part = part->Children().empty() ? nullptr : &part->Child(0))
        Tweens::Kill(part);
    co_await Tweens::Move(object, object->Position() + kUp * kTokenLiftMetres, kTokenLiftSeconds);

    // Without a counter on the screen to fly to, it shrinks away where it is.
    if (hudPoint) {
        object->SetParent(hudPoint.Get());
        // Shares its delay and length with the scaling, which is the one awaited: 0.8 s up, 0.3 s
        // of hover and 0.5 s of flight credit the token about 1.6 s after pickup.
        Tweens::LocalMove(object, Vec3(0), kTokenFlightSeconds).Delay(kTokenHoverSeconds);
    }
    co_await Tweens::Scale(object, 0.0f, kTokenFlightSeconds).Ease(Ease::InBack).Delay(kTokenHoverSeconds);

    IdleInventory::EarnCurrency(1, *item->currency);
    onDiamondCollected(kind);
    object->Destroy();
}

Routine DiamondStack::PocketKey(Ref<ResourceItem> key) {
    co_await Pocket(*key, _stackHandler);
    // Without a ProgressCircleHandler only the floating text is dropped; the key still counts.
    if (const Ref<ProgressCircleHandler> marks = ProgressCircleHandler::Instance())
        marks->GetPlusText().FloatAbove(_stackHandler.GetObject(), kKeyTextRevealSeconds, kKeyTextOffset, "+1",
                                        kKeyTextColor);
    IdleInventory::EarnCurrency(1, *key->currency);
    Pool::Despawn(*key);
}

// Nothing is credited here: a car's item just slides in for half a second and goes back to its
// pool.
void CarStack::AddItem(ResourceItem& item) {
    Object& object = item.GetObject();
    Tweens::Kill(object);
    object.SetParent(&StackTransform());
    Tweens::LocalMove(object, Vec3(0), kCarSlideSeconds).Ease(Ease::Linear).OnComplete(&item, [&item] {
        Pool::Despawn(item);
    });
}

} // namespace VornikStudio
