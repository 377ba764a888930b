#include "game/world/buildings/milkshake_machine.h"

#include "engine/content/fields.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/items/item_animation.h"
#include "game/world/feedback/one_shot.h"
#include "game/world/items/sellable_item.h"
#include "game/world/zones/upgrade_zone.h"

namespace Game {
namespace {

constexpr float kCupHopSeconds = 0.7f;

void Show(const Ref<Object>& object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

} // namespace

void MilkshakeMachineExtraData::Describe(Fields& fields) {
    fields("isWorkerBought", isWorkerBought)("saveTest", saveTest);
}

void MilkshakeMachine::Describe(Fields& fields) {
    Crafter::Describe(fields);
    fields.Required("placeHolderMilkshake", _placeHolderMilkshake)("milkshakeMachine", _milkshakeMachine);
    fields("isUpgradeZoneSetToAvailable", _isUpgradeZoneSetToAvailable);
    fields("cupSound", _cupSound)("cupVolume", _cupVolume);
    fields.Status("currentMilkshakeCount", _currentMilkshakeCount).Status("hasWorker", _onStandPlace.HasWorker());
}

void MilkshakeMachine::SetReferences() {
    Crafter::SetReferences();
    _onStandPlace.SetReferences(GetObject());
    UpgradeZone::SetReferencesOf(*this);
}

void MilkshakeMachine::Initialize() {
    Crafter::Initialize();
    UpgradeZone::InitializeOf(*this);
    RecordPlaceholder();
    if (_milkshakeMachine)
        _milkshakeMachineInitialPosition = _milkshakeMachine->LocalPosition();
    if (IStandWorker* worker = GetObject().GetInChildren<IStandWorker>(Search::IncludeInactive))
        worker->Initialize(*this);
    inputHint.Check(*inputStorage);
}

// The placeholder is only the pattern: each pair is a fresh product set where it stood.
void MilkshakeMachine::RecordPlaceholder() {
    CollectableMilkshake& pattern = *_placeHolderMilkshake;
    if (pattern.milkshakeModel1)
        _initialCupPosition1 = pattern.milkshakeModel1->Position();
    if (pattern.milkshakeModel2)
        _initialCupPosition2 = pattern.milkshakeModel2->Position();
    Object& object = pattern.GetObject();
    _initialCollectableMilkshakePosition = object.LocalPosition();
    _initialParent = object.Parent();
    _initialRotation = object.LocalRotation();
    Show(pattern.milkshakeModel1, false);
    Show(pattern.milkshakeModel2, false);
    object.SetActive(false);
}

void MilkshakeMachine::OnEnable() {
    Crafter::OnEnable();
    inputHint.Follow(*this, *inputStorage);
}

void MilkshakeMachine::OnDisable() {
    Crafter::OnDisable();
    if (inputStorage)
        InputHint::Unfollow(*this, *inputStorage);
}

void MilkshakeMachine::Tick() {
    if (!HasInputResources() || CurrentState() == State::Working)
        return;
    IWorkerPlace* spot = _onStandPlace.Get();
    CharacterType type = CharacterType::Player;
    if (!spot || !spot->RequestWorkerAction(type, AnimationActionType::MilkshakePreparation))
        return;
    spot->UseAction();
    SetCurrentState(State::Working); // So that no second action starts before this one has its bar.
    Start(GenerateMilkshake());
}

void MilkshakeMachine::WorkerArrived(CharacterModelHandler& characterModelHandler) {
    UpgradeZone* zone = UpgradeZone::Of(*this);
    if (_isUpgradeZoneSetToAvailable && zone)
        zone->MakeAvailable(false, true);
    _onStandPlace.HandOver(*this, characterModelHandler, kCircleOffset);
}

Routine MilkshakeMachine::GenerateMilkshake() {
    // A new pair needs room on the pile; until there is, the bar stays where it waits.
    const Ref<ResourceItem> chocolate =
        _currentMilkshakeCount == 0 && outputStorage->IsFull() ? nullptr : inputStorage->TakeLastItem();
    if (!chocolate) {
        SetCurrentState(State::Finished);
        co_return;
    }
    const float half = PersistData().produceDuration * 0.5f;
    co_await ItemAnimation::ApplyMilkshakeAnimation(*chocolate, _craftingPoint->Position(), half, false);
    if (!chocolate)
        co_return;
    Object& object = chocolate->GetObject();
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale(Vec3(0));
    co_await AddMilkshake(*chocolate);
    if (chocolate) {
        object.SetLocalScale(scale);
        Pool::Despawn(object);
    }
    SetCurrentState(State::Finished);
}

Routine MilkshakeMachine::AddMilkshake(ResourceItem& chocolate) {
    if (_currentMilkshakeCount == 0) {
        auto* product = dynamic_cast<CollectableMilkshake*>(GenerateResource(chocolate));
        if (!product)
            co_return; // Room was checked when the bar was taken.
        _collectableMilkshake = *product;
        Object& object = product->GetObject();
        object.SetParent(_initialParent.Get());
        Show(product->milkshakeModel1, false);
        Show(product->milkshakeModel2, false);
        object.SetActive(true);
        object.SetLocalPosition(_initialCollectableMilkshakePosition);
        object.SetLocalRotation(_initialRotation);
    }
    ++_currentMilkshakeCount;
    co_await UpdatePlaceholderState();
    if (_currentMilkshakeCount == kPairSize)
        co_await GenerateMilkshakePair(_collectableMilkshake);
    co_await NextFrame();
}

Routine MilkshakeMachine::UpdatePlaceholderState() {
    const Ref<CollectableMilkshake> pair = _collectableMilkshake;
    if (!pair) {
        co_await NextFrame();
        co_return;
    }
    const auto hop = [this](const Ref<Object>& cup, Vec3 place) {
        cup->SetActive(true);
        cup->SetPosition(place);
        PlayOneShot(_cupSound, _cupVolume);
        return Tweens::Jump(cup, place, 1, 1, kCupHopSeconds);
    };
    if (_currentMilkshakeCount == 1 && pair->milkshakeModel1) {
        co_await hop(pair->milkshakeModel1, _initialCupPosition1);
        Show(pair->milkshakeModel2, false);
    } else if (_currentMilkshakeCount == 2 && pair->milkshakeModel2) {
        Show(pair->milkshakeModel1, true);
        co_await hop(pair->milkshakeModel2, _initialCupPosition2);
    }
    co_await NextFrame();
}

Routine MilkshakeMachine::GenerateMilkshakePair(Ref<ResourceItem> product) {
    _currentMilkshakeCount = 0;
    _collectableMilkshake = nullptr;
    if (product)
        co_await outputStorage->AddItem(product, PersistData().produceDuration * 0.5f, ProduceMethod::JumpOut);
    if (product)
        product->Squash();
    co_await NextFrame();
}

void MilkshakeMachine::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(buildingItem->id, _extraData);
}

void MilkshakeMachine::LoadExtraData() {
    if (const auto saved = Shared<ExtraDataHandler>().LoadExtraData<MilkshakeMachineExtraData>(buildingItem->id))
        _extraData = *saved;
}

} // namespace Game
