// The zones that a land's gate is paid at: with diamonds by a diamond player, with the key by a star player. Only one
// of the two gate zones stands in a game, by the install's variant; once paid, the land is recorded paid, the gate's
// lock stores itself open and the zone stays hidden on later visits.
#pragma once

#include "framework/idle/economy/cost.h"
#include "game/world/zones/generic_drop_zone.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class EpisodeLock;

// Bought once, with items of a currency that the player holds, each thrown from the player onto the zone.
class ItemDropZone : public GenericDropZone {
public:
    static constexpr int kStepsPerPrice = 20;
    static constexpr float kSecondsBetweenItems = 0.06f;
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr float kJumpHeight = 2;

    Event<> onMoneyDropZoneBought;

    void Describe(Fields& fields) override;
    void Initialize() override;

    const Cost& GetCost() const { return _cost; }
    bool IsUnlocked() const override { return _moneyDropZoneData.isBought; }
    // A twentieth of the price, but at least one, and no more than remains nor than is held.
    static int StepSize(const Cost& cost, int held);

    // Writes the record, which the land map reads by the zone's id, before the zone has started: a zone that costs
    // nothing or that the content calls bought is written bought.
    void SetMoneyDropZone();
    void SetAsBought();
    void SaveExtraData() override;
    void LoadExtraData() override;

protected:
    void OnZoneAction(const ZoneAction& action) override;
    virtual void SetCostUI();
    virtual Currency* PayCurrency() const = 0;
    virtual const Template<>& FlyingTemplate() const = 0;
    virtual void Spend(int amount);
    virtual void OnRunDry() {} // Nothing held to pay with.
    virtual void OnItemLanded() {}
    void MarkBought();
    bool IsRecordedBought() const;

    Cost _cost;
    MoneyDropZoneData _moneyDropZoneData;

private:
    Routine DropItems();
    void ThrowItem(Vec3 from);

    RoutineHandle _payIn;
};

class DiamondDropZone : public ItemDropZone {
protected:
    Currency* PayCurrency() const override;
    const Template<>& FlyingTemplate() const override;
    void Spend(int amount) override; // Through the diamond manager, which keeps its count and bar.
    void OnRunDry() override;        // The HUD's diamond icon pulses.
};

// What the two gate zones share: the lock they open and the analytics key of the opening.
struct GateOpening {
    Ref<EpisodeLock> episodeLock;
    std::string episodeEvent;
    bool isBought = false; // In this visit.

    void Describe(Fields& fields);
    // At start: the lock shut until the zone is bought, or, when it already was, the way free and the zone gone at
    // once.
    void Start(ItemDropZone& zone);
    // On the purchase: the land is recorded paid, the zone goes and the lock fades open.
    void Open(ItemDropZone& zone);
};

class EpisodeLockZone : public DiamondDropZone {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    GateOpening _gate;
};

class KeyDropZone : public ItemDropZone {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    Currency* PayCurrency() const override;
    const Template<>& FlyingTemplate() const override;
    void OnItemLanded() override;

private:
    GateOpening _gate;
    Ref<ParticleSystem> _keyDropParticleSystem;
};

} // namespace Game
