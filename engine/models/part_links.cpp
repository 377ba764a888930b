/*
 * Ties scene objects to parts of the nearest model above them. A follower copies its part's frame
 * to its object, while a handle pushes its object's pose and visibility to the part, and both
 * reach the model through Owner, which keeps it once found.
 */
#include "engine/models/part_links.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"

namespace Engine {

void PartLink::Describe(Fields& fields) {
    fields.Required("part", _part);
}

ModelRenderer& PartLink::Owner() {
    if (const Object* parent = GetObject().Parent(); !_owner && parent)
        _owner = parent->GetInParents<ModelRenderer>();
    return _owner ? *_owner : throw std::runtime_error("there is no model above " + GetObject().Path());
}

void PartFollower::OnLateUpdate() {
    const Mat4 frame = Owner().PartFrame(_part);
    GetObject().SetLocalPosition(frame[3]);
    const glm::mat3 axes(Direction(frame[0]), Direction(frame[1]), Direction(frame[2]));
    // A mirrored or flattened frame holds no rotation to extract, so the object keeps its last
    // one.
    if (glm::determinant(axes) > 0)
        GetObject().SetLocalRotation(glm::normalize(glm::quat_cast(axes)));
}

void PartHandle::Apply() {
    const Object& object = GetObject();
    Owner().SetPartVisible(_part, object.IsActiveSelf());
    Owner().SetPartOffset(_part, {object.LocalPosition(), ToEuler(object.LocalRotation()), object.LocalScale()});
    _appliedPose = object.PoseVersion();
}

void PartHandle::OnDisable() {
    if (!GetObject().IsActiveSelf())
        Apply();
}

void PartHandle::OnLateUpdate() {
    if (GetObject().PoseVersion() != _appliedPose)
        Apply();
}

} // namespace Engine
