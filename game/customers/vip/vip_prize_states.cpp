/*
 * Holds what both kinds of VIP share outside their templates: the arrival event, the parts'
 * fields, the trail's timing and the crown bubble.
 */
#include "game/customers/vip/vip_prize_states.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"

namespace Game {
namespace {

constexpr float kBubbleSeconds = 0.3f;

} // namespace

Event<VipPrize&>& VipPrize::onVipArrived() {
    static Event<VipPrize&> event;
    return event;
}

void VipParts::Describe(Fields& fields) {
    fields("vipZoneImage", vipZoneImage)("leftHandMoneyFX", leftHandMoneyFX)("rightHandMoneyFX", rightHandMoneyFX);
    fields("kapowParticle", kapowParticle);
    fields.Status("leftMoneyAmount", money.LeftMoneyAmount());
}

// Drops one bill at most per call and doesn't carry the overshoot on: with a cooldown of 0.65 and
// frames of 0.1 seconds, the seventh tick drops one.
void VipMoneyTrail::Tick(VipParts& parts, Object& vip, NavAgent& agent) {
    _timeLeft -= Time::Delta();
    if (_timeLeft >= 0)
        return;
    _timeLeft = _cooldown;
    parts.money.DropMoney(vip, agent);
}

void ShowVipBubble(Object* bubble, Object* orderPart) {
    if (orderPart)
        orderPart->SetActive(false);
    if (bubble)
        PopBubble(*bubble, kBubbleSeconds);
}

} // namespace Game
