#include "framework/core/utilities/target_looker.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/rendering/camera.h"
#include "engine/scene/object.h"

namespace VornikStudio {

void TargetLooker::Describe(Fields& fields) {
    fields("target", _target)("lockX", _lockX)("lockY", _lockY)("lockZ", _lockZ);
    fields("hideRendererWhenClose", _hideRendererWhenClose)("closingDistance", _closingDistance);
}

void TargetLooker::OnLateUpdate() {
    if (!_target)
        if (Camera* camera = Camera::Main())
            _target = camera->GetObject();
    if (!_target)
        return;

    Object& self = GetObject();
    // Its front is turned away from the target, which then sees the side that a sign is drawn on.
    const Vec3 away = self.Position() - _target->Position();
    if (glm::length(away) > 0)
        self.SetRotation(Facing(away));

    Vec3 euler = ToEuler(self.Rotation());
    if (_lockX)
        euler = {euler.x, 0, 0};
    if (_lockY)
        euler = {0, euler.y, 0};
    if (_lockZ)
        euler = {0, 0, euler.z};
    if (_lockX || _lockY || _lockZ)
        self.SetRotation(FromEuler(euler));

    if (_hideRendererWhenClose)
        if (ModelRenderer* model = self.GetInChildren<ModelRenderer>(Search::IncludeInactive))
            model->SetEnabled(glm::length(away) > _closingDistance);
}

} // namespace VornikStudio
