// The zone under a prize that stands in the world. It only fills and reports; the prize decides what a full zone means.
// It does not fill behind a pop-up or while the camera is away.
#pragma once

#include "framework/core/remote/cost_type.h"
#include "framework/idle/zones/zone.h"
#include "framework/idle/zones/zone_ui.h"
#include "game/prelude.h"

namespace VornikStudio {
class FeedbackPlayer;
}

namespace Game {

class IRewardZoneInformer {
public:
    virtual ~IRewardZoneInformer() = default;

    virtual void OnZoneUpdate(const ZoneAction& action) = 0;
};

class RewardZone : public Zone {
public:
    void Describe(Fields& fields) override;
    virtual void Initialize();
    void SetDropZoneInformer(IRewardZoneInformer& informer) { _informer = informer; }

    void SetZoneAvailable(float duration) override;
    void SetZoneUnavailable(float duration) override;
    using Zone::HideZone;
    void HideZone(float duration, std::function<void()> onComplete); // Once; later calls do nothing.

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;
    void OnZoneUpdate(const ZoneAction& action) override;
    virtual void OnZoneAction(const ZoneAction& action);

private:
    CostType _zoneType = CostType::Currency;
    Ref<FeedbackPlayer> _openingFeedbacks;
    ZoneUI _zoneUI;
    Ref<IRewardZoneInformer> _informer;
    bool _hasPlayedFeedbacks = false;
};

} // namespace Game
