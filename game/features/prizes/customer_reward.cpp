#include "game/features/prizes/customer_reward.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "framework/core/utilities/enum_extensions.h"
#include "game/customers/stand_customer_spawner.h"
#include "game/customers/table_customer_spawner.h"
#include "game/customers/vip/stand_customer_vip.h"
#include "game/customers/vip/table_vip_customer.h"
#include "game/features/prizes/rewarded_spawner.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player.h"

namespace Game {

namespace {

// The VIP of `vipTemplate`, called through the spawner of the land that the prize belongs to (switched on or not
// yet); none where the land has no such spawner.
template <class Spawner, class Vip>
IVipCustomer* CallThroughLandSpawner(VipPrize& prize, const RewardedManager* manager, const Template<>& vipTemplate,
                                     Ref<Vip>& spawned) {
    spawned = nullptr;
    if (!manager || !vipTemplate)
        return nullptr;
    for (const Object* root : manager->GetObject().GetScene().Roots())
        if (Spawner* spawner = root->GetInChildren<Spawner>(Search::IncludeInactive)) {
            Vip& vip = spawner->SpawnVipCustomer(prize);
            spawned = vip;
            return &vip;
        }
    return nullptr;
}

} // namespace

// ---- Both lands ----

void VipReward::Describe(Fields& fields) {
    RewardObject::Describe(fields);
    // What its VIP is doing, wherever the VIP has gone in the scene.
    const auto* customer = dynamic_cast<const Customer*>(_vip.Get());
    fields.Status("vipState", customer ? customer->GetStateMachine().CurrentStateKey() : std::string());
}

std::string VipReward::RewardType() const {
    return EnumExtensions::GetEnumMemberValue(rewardedContainer.type);
}

// Not the common entrance: the prize asks for no free taste and stays shut until its VIP stands on it.
void VipReward::Activate(RewardedManager& manager, RewardedPoint& point) {
    _rewardedManager = &manager;
    _isCharacterInside = false;
    _isOpenedPopUp = false;
    _isActive = false;
    requestedTrial = {};
    StopTweens();
    _rewardZone->SetZoneAvailable(0);
    GetObject().SetActive(true);
    _currentRewardedPoint = &point;
    point.isOccupied = true;
    GetObject().SetRotation(point.GetTargetRotation(Family()));
    Root().SetLocalScale(0);
    Tweens::Scale(Root(), 1, kShrinkSeconds);
    if (_shineParticle)
        _shineParticle->Play();
    _rewardZone->SetZoneUnavailable(kZoneSeconds);
    const RewardedData& data = rewardedContainer.rewardedData;
    rewardedDurationContainer.Initialize(*this, static_cast<float>(data.activeDuration), data.relocationDuration);
    _vip = CallVip();
    if (_vip)
        _vip->OnExitReached().Subscribe(this, &VipReward::DeactivateRewarded);
    else // No VIP can come here: the prize goes again rather than hold its point for good.
        Shrink([this] { Release(); });
}

void VipReward::ActivateZone() {
    if (!_vip)
        return;
    _isActive = true;
    SendEvents(EventOutcome::Show);
    _rewardZone->SetZoneAvailable(kZoneSeconds);
}

void VipReward::GrantReward() {
    if (!_isActive || !_vip)
        return;
    CloseAsGranted();
    onWaitEnded();
    // The table VIP pushes into the queue, the stand VIP goes shopping.
    _vip->GrantReward();
    SendEvents(EventOutcome::No_Level);
}

// Run out untaken: the VIP walks home, and the prize goes once it has left.
void VipReward::Deactivate() {
    if (_isCharacterInside || !_isActive || !_vip)
        return;
    _isActive = false;
    if (!_isOpenedPopUp)
        SendEvents(EventOutcome::Pass, true);
    _isOpenedPopUp = false;
    _rewardZone->SetZoneUnavailable(kZoneSeconds);
    onWaitEnded();
    _vip->ExpireReward();
}

void VipReward::StartIdleFloat(Quat targetRotation) {
    GetObject().SetRotation(targetRotation);
}

void VipReward::DeactivateRewarded() {
    if (_vip)
        _vip->OnExitReached().Unsubscribe(this);
    _vip = nullptr;
    _isActive = false;
    _isCharacterInside = false;
    StopTweens();
    Tweens::Scale(Root(), 0, kShrinkSeconds).OnComplete(this, [this] { Release(); });
}

// ---- Table lands ----

void CustomerReward::Describe(Fields& fields) {
    VipReward::Describe(fields);
    fields("tableVipCustomer", _tableVipCustomer);
    fields.Status("spawnedVipCustomer", _spawnedVipCustomer);
}

IVipCustomer* CustomerReward::CallVip() {
    return CallThroughLandSpawner<TableCustomerSpawner>(*this, _rewardedManager, _tableVipCustomer,
                                                        _spawnedVipCustomer);
}

// The camera goes to the VIP itself, however near it is.
void CustomerReward::ShowRewardedObject() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (camera && _spawnedVipCustomer)
        camera->ShowRewarded(&_spawnedVipCustomer->GetObject(), kShowSeconds);
}

void CustomerReward::OnPoolDestroy() {
    if (_spawnedVipCustomer)
        _spawnedVipCustomer->OnSceneDestroy();
}

// ---- Third land ----

void CrundaCustomerReward::Describe(Fields& fields) {
    VipReward::Describe(fields);
    fields("productVipCustomer", _productVipCustomer);
    fields.Status("spawnedVipCustomer", _spawnedVipCustomer);
}

IVipCustomer* CrundaCustomerReward::CallVip() {
    return CallThroughLandSpawner<StandCustomerSpawner>(*this, _rewardedManager, _productVipCustomer,
                                                        _spawnedVipCustomer);
}

} // namespace Game
