/*
 * Shows or hides the sign and keeps at most one endless spin running for it.
 */
#include "framework/core/hud/activity_indicator.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

#include <string>

namespace VornikStudio {

void ActivityIndicator::Describe(Fields& fields) {
    fields.Required("tweenTransform", tweenTransform);
    fields.Method("SetActivity", [this](const std::any& state) { SetActivity(std::any_cast<bool>(state)); });
}

void ActivityIndicator::SetActivity(bool state) {
    GetObject().SetActive(state);
    tweenTransform->SetLocalRotation(kNoRotation);
    const std::string id = std::to_string(GetObject().Id());
    // The id comes from this object, so a repeated call replaces its own spin and leaves other
    // indicators turning.
    Tweens::KillId(id);
    if (!state)
        return;
    // A full turn ends at the angle where it began, so the restart shows no jump.
    Tweens::LocalRotate(tweenTransform, Vec3(0, 0, -360), kTurnSeconds, Turn::Beyond360)
        .Loops(Tween::kEndless, Loop::Restart)
        .Ease(Ease::InOutCirc)
        .Id(id)
        .Unscaled();
}

} // namespace VornikStudio
