/*
 * Moves a carried tower by moving links, with each item parented to the link at its own index. An
 * added item takes the first spare link or has one made, and a removal leaves a spare at the top.
 * LerpMovement steers the links itself on every update, while HingeMovement only sets up bodies
 * and joints and leaves the motion to physics.
 */
#include "framework/idle/stacks/movements/chain_movements.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"

namespace VornikStudio {
namespace {

// Rates are shares of the remaining way a second.
constexpr float kLerpSpeed = 3;
constexpr float kBottomLinkExtraSpeed = 16;
constexpr float kHeightSpeed = 10;
constexpr int kItemsToSway = 5;

constexpr Vec3 kHingeOnLink{0, 0.6f, 0};
constexpr Vec3 kHingeOnCarrier{0, 1, -0.3f};
constexpr float kHingeMinDegrees = -1.2f;
constexpr float kHingeMassScale = 1.6f;
constexpr float kHingeConnectedMassScale = 0.5f;
constexpr float kFirstLinkMass = 0.02f;

} // namespace

ChainMovement::~ChainMovement() {
    for (const Ref<Object>& link : _lerpTransforms)
        if (link)
            link->Destroy();
}

void ChainMovement::OnAddItem(ResourceItem& item) {
    // With three links and two items the third link is used again; with three items a fourth is
    // made.
    if (_lerpTransforms.size() <= _items.size()) {
        Object& link = Object::Create(fmt::format("LerpObject: {}", _lerpTransforms.size() + 1));
        link.SetRotation(_stackTransform->Rotation());
        SetUpLink(link);
        _lerpTransforms.emplace_back(link);
    }
    Object& link = *_lerpTransforms[_items.size()];
    link.SetPosition(_stackTransform->Position() + kUp * (TowerHeight() + item.Height() / 2));
    Receive(item, link, Vec3(0));
}

// The items above a gap each move down a link; otherwise the next one added would land on a link that is taken.
void ChainMovement::OnRemoveItem(ResourceItem& item) {
    // The list must close up first, since the loop pairs item and link by index.
    BaseMovement::OnRemoveItem(item);
    for (std::size_t index = 0; index < _items.size(); ++index) {
        Object& object = _items[index]->GetObject();
        // An item still on its own link keeps its tween, so a hop under way is not cut short.
        if (_lerpTransforms[index] == object.Parent())
            continue;
        Tweens::Kill(object);
        object.SetParent(_lerpTransforms[index].Get());
        Tweens::LocalMove(object, Vec3(0), kSettleSeconds);
        Tweens::LocalRotate(object, kNoRotation, kSettleSeconds);
    }
}

void LerpMovement::OnUpdate() {
    const Vec3 anchor = _stackTransform->Position();
    const Quat facing = _stackTransform->Rotation();
    const bool sways = std::ssize(_items) >= kItemsToSway;
    const float linkCount = _lerpTransforms.size();

    for (std::size_t index = 0; index < _lerpTransforms.size(); ++index) {
        Object& link = *_lerpTransforms[index];
        // With five links the bottom one closes at a rate of 16 × 5/5 + 3 = 19 and the top one at
        // 16 × 1/5 + 3 = 6.2. linkCount is a float so that the division keeps its fraction, and it
        // counts spare links too.
        const float share = (kBottomLinkExtraSpeed * (linkCount - index) / linkCount + kLerpSpeed) * Time::Delta();
        const Vec3 overAnchor{anchor.x, link.Position().y, anchor.z};
        // A share of 1 puts a short stack right over the anchor; height is left to ReorderStacks.
        link.SetPosition(Lerp(link.Position(), overAnchor, sways ? share : 1));
        link.SetRotation(Slerp(link.Rotation(), facing, share));
    }
    ReorderStacks();
}

void LerpMovement::ReorderStacks() {
    if (_items.empty())
        return;
    // The bottom item's height spaces every link, spare ones included.
    const float slotHeight = _items.front()->Height();
    float height = _stackTransform->Position().y + slotHeight / 2;
    for (const Ref<Object>& link : _lerpTransforms) {
        Vec3 position = link->Position();
        position.y = Lerp(position.y, height, Time::Delta() * kHeightSpeed);
        link->SetPosition(position);
        height += slotHeight;
    }
}

void HingeMovement::SetUpLink(Object& link) {
    Rigidbody& body = link.Add<Rigidbody>();
    body.isKinematic = false;
    body.interpolate = true;

    HingeJoint& hinge = link.Add<HingeJoint>();
    hinge.useLimits = true;
    hinge.minDegrees = kHingeMinDegrees;
    hinge.massScale = kHingeMassScale;
    hinge.connectedMassScale = kHingeConnectedMassScale;

    // The new link is not in the list yet, so an empty list means this is the bottom one, and
    // otherwise back() is the link below it.
    if (_lerpTransforms.empty()) {
        body.useGravity = false;
        body.mass = kFirstLinkMass;
        hinge.connectedBody = _stackTransform->GetInParents<Rigidbody>();
        hinge.connectedAnchor = kHingeOnCarrier;
    } else {
        hinge.connectedBody = _lerpTransforms.back()->Require<Rigidbody>();
        hinge.connectedAnchor = kHingeOnLink;
    }
}

} // namespace VornikStudio
