/*
 * Runs the shared action cycle of machines that need an operator. Tick claims an action from the
 * operator spot and starts Act, which takes an input, flies it in, lets Fill add it to the current
 * product and returns the state to Finished. The Working state is the lock between the two, and
 * the product and its count carry over from one action to the next. Derived classes supply the
 * flight, the product and its look.
 */
#include "game/world/buildings/operated_machine.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "game/world/zones/upgrade_zone.h"

namespace Game {
namespace {

constexpr float kWorkFadeSeconds = 0.2f;

} // namespace

void MilkshakeMachineExtraData::Describe(Fields& fields) {
    fields("isWorkerBought", isWorkerBought)("saveTest", saveTest);
}

void OperatedMachine::Describe(Fields& fields) {
    Crafter::Describe(fields);
    fields("isUpgradeZoneSetToAvailable", _isUpgradeZoneSetToAvailable)("workAnimator", _workAnimator);
    fields.Status("hasWorker", _onStandPlace.HasWorker());
}

void OperatedMachine::SetReferences() {
    Crafter::SetReferences();
    _onStandPlace.SetReferences(GetObject());
    UpgradeZone::SetReferencesOf(*this);
}

void OperatedMachine::Initialize() {
    Crafter::Initialize();
    UpgradeZone::InitializeOf(*this);
    RecordPlaceholder();
    // The search includes inactive objects, so a worker that is not yet switched on is set up too.
    if (IStandWorker* worker = GetObject().GetInChildren<IStandWorker>(Search::IncludeInactive))
        worker->Initialize(*this);
    inputHint.Check(*inputStorage);
}

void OperatedMachine::OnEnable() {
    Crafter::OnEnable();
    inputHint.Follow(*this, *inputStorage);
}

void OperatedMachine::OnDisable() {
    Crafter::OnDisable();
    if (inputStorage)
        InputHint::Unfollow(*this, *inputStorage);
}

void OperatedMachine::OnUpdate() {
    Crafter::OnUpdate();
    if (CurrentState() == State::Working)
        _secondsSinceAction = 0;
    else
        _secondsSinceAction += Time::Delta();
    // The model keeps working through short gaps between actions: 0.1 seconds after one ends it
    // still plays "work", and from 0.3 seconds it fades to "idle".
    ShowWork(_secondsSinceAction < kIdleAfterSeconds);
}

void OperatedMachine::ShowWork(bool isWorking) {
    // Called on every update, so the fade starts only on a change; otherwise it would be started
    // anew each frame.
    if (!_workAnimator || isWorking == _isShowingWork)
        return;
    _isShowingWork = isWorking;
    _workAnimator->CrossFade(isWorking ? "work" : "idle", kWorkFadeSeconds);
}

void OperatedMachine::Tick() {
    if (!HasInputResources() || CurrentState() == State::Working)
        return;
    IWorkerPlace* spot = _onStandPlace.Get();
    CharacterType type = CharacterType::Player;
    if (!spot || !spot->RequestWorkerAction(type, AnimationActionType::MilkshakePreparation))
        return;
    spot->UseAction();
    SetCurrentState(State::Working); // So that no second action starts before this one has its input.
    Start(Act());
}

Routine OperatedMachine::Act() {
    // Room matters only when a new product is begun. With a product size of 2 and a full pile, a
    // first input stays where it is, but a second is still taken to complete the product already
    // begun.
    const Ref<ResourceItem> input =
        ItemsInProduct() == 0 && outputStorage->IsFull() ? nullptr : inputStorage->TakeLastItem();
    if (!input) {
        SetCurrentState(State::Finished);
        co_return;
    }
    co_await FlyIn(*input, PersistData().produceDuration * 0.5f);
    if (!input)
        co_return;
    OnArrived(*input);
    co_await Fill(*input);
    if (input)
        Pool::Despawn(input->GetObject());
    SetCurrentState(State::Finished);
}

Routine OperatedMachine::Fill(ResourceItem& input) {
    if (_itemsInProduct == 0) {
        _product = NewProduct(input);
        if (!_product)
            co_return; // Room was checked when the input was taken.
    }
    // Counted before ShowFill, which draws the product from this number. At size 2 the count goes
    // 0, 1, then 2, and returns to 0 before the drop.
    ++_itemsInProduct;
    co_await ShowFill();
    if (_itemsInProduct >= ProductSize()) {
        _itemsInProduct = 0;
        // The exchange empties _product at once, so a product on its way to the pile is no longer
        // the one being filled.
        co_await DropProduct(std::exchange(_product, nullptr));
    }
    co_await NextFrame();
}

void OperatedMachine::RecordPatternPose(const Object& pattern) {
    _patternParent = pattern.Parent();
    _patternPosition = pattern.LocalPosition();
    _patternRotation = pattern.LocalRotation();
}

void OperatedMachine::PlaceAtPattern(ResourceItem& product) const {
    Object& object = product.GetObject();
    // The parent comes first, because the local position and rotation below are measured against
    // it.
    object.SetParent(_patternParent.Get());
    object.SetActive(true);
    object.SetLocalPosition(_patternPosition);
    object.SetLocalRotation(_patternRotation);
}

void OperatedMachine::RejectProduct(ResourceItem& product, const ResourceItem& input) const {
    // The name is copied before the despawn, as the error message still needs it afterwards.
    const std::string made = product.GetObject().Name();
    Pool::Despawn(product.GetObject());
    throw ContentError(
        fmt::format("{}: productionContainers make {} of {}, which is not the product this machine fills",
                    GetObject().Path(), made, input.GetObject().Name()));
}

Routine OperatedMachine::DropProduct(Ref<ResourceItem> product) {
    if (product)
        co_await outputStorage->AddItem(product, PersistData().produceDuration * 0.5f, ProduceMethod::JumpOut);
    if (product)
        product->Squash();
    co_await NextFrame();
}

void OperatedMachine::WorkerArrived(CharacterModelHandler& characterModelHandler) {
    UpgradeZone* zone = UpgradeZone::Of(*this);
    if (_isUpgradeZoneSetToAvailable && zone)
        zone->MakeAvailable(false, true);
    _onStandPlace.HandOver(*this, characterModelHandler, kCircleOffset);
}

void OperatedMachine::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(buildingItem->id, _extraData);
}

void OperatedMachine::LoadExtraData() {
    // With nothing saved under this building's id, the current values stay.
    if (const auto saved = Shared<ExtraDataHandler>().LoadExtraData<MilkshakeMachineExtraData>(buildingItem->id))
        _extraData = *saved;
}

} // namespace Game
