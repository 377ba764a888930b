/*
 * Each late update turns the object's front away from its target, then strips the angles that the
 * locks leave out, then decides whether the model shows. The vector measured at the start serves
 * both the turn and the distance check.
 */
#include "framework/core/utilities/target_looker.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/rendering/camera.h"
#include "engine/scene/object.h"

namespace VornikStudio {

void TargetLooker::Describe(Fields& fields) {
    fields("target", target)("lockX", lockX)("lockY", lockY)("lockZ", lockZ);
    fields("hideRendererWhenClose", hideRendererWhenClose)("closingDistance", closingDistance);
}

void TargetLooker::OnLateUpdate() {
    // An unset target is looked up again each frame until a main camera exists, and is then kept.
    if (!target)
        if (Camera* camera = Camera::Main())
            target = camera->GetObject();
    if (!target)
        return;

    Object& self = GetObject();
    // Its front is turned away from the target, which then sees the side that a sign is drawn on.
    const Vec3 away = self.Position() - target->Position();
    // At zero distance there is no direction to face, so the old rotation stays.
    if (glm::length(away) > 0)
        self.SetRotation(Facing(away));

    Vec3 euler = ToEuler(self.Rotation());
    // With `lockY` alone, angles of (20, 90, 0) become (0, 90, 0).
    if (lockX)
        euler = {euler.x, 0, 0};
    if (lockY)
        euler = {0, euler.y, 0};
    if (lockZ)
        euler = {0, 0, euler.z};
    if (lockX || lockY || lockZ)
        self.SetRotation(FromEuler(euler));

    // Set both ways every frame, so the model returns once the distance exceeds `closingDistance`;
    // at exactly that distance it is hidden.
    if (hideRendererWhenClose)
        if (ModelRenderer* model = self.GetInChildren<ModelRenderer>(Search::IncludeInactive))
            model->SetEnabled(glm::length(away) > closingDistance);
}

} // namespace VornikStudio
