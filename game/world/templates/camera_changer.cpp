/*
 * Chooses the view by priority: cameras of the wanted type get the higher number, the others the
 * lower. `ChangeCam` goes through the whole list each time, so no earlier choice has to be
 * remembered or undone. The remaining setters change what a camera follows, or from where, without
 * making it the chosen one.
 */
#include "game/world/templates/camera_changer.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/rendering/virtual_camera.h"
#include "engine/scene/object.h"

namespace Game::Templates {

void CameraChanger::CamItem::Describe(Fields& fields) {
    fields("type", type)("cam", cam);
}

void CameraChanger::Describe(Fields& fields) {
    fields("higherPriority", higherPriority)("lowerPriority", lowerPriority)("cameras", cameras);
    // For a zone's enter and exit events.
    fields.Method("ChangeToFollower", [this] { ChangeCam(CamType::Follower, nullptr); });
    fields.Method("ChangeToZoneAvailable", [this] { ChangeCam(CamType::ZoneAvailable, nullptr); });
}

void CameraChanger::OnStart() {
    // Sets the priorities afresh, whatever the scene had, and leaves the camera's own target in
    // place.
    ChangeCam(CamType::Follower, nullptr);
}

void CameraChanger::ChangeCam(CamType type, Object* camTarget) {
    for (const CamItem& item : cameras) {
        if (!item.cam)
            continue;
        const bool isChosen = item.type == type;
        // By default 10 against 1. Two cameras of the chosen type would both get 10.
        item.cam->priority = isChosen ? higherPriority : lowerPriority;
        // Without a target the camera goes on following what it did; `ChangeFollower` instead
        // passes even a null on.
        if (isChosen && camTarget)
            ChangeTarget(*item.cam, camTarget);
        // A camera need not have a collider.
        if (Collider* collider = item.cam->GetObject().Get<Collider>())
            collider->SetEnabled(isChosen);
    }
}

void CameraChanger::ChangeTarget(VirtualCamera& virtualCamera, Object* target) {
    virtualCamera.follow = target;
}

VirtualCamera* CameraChanger::GetCameraBy(CamType camType) const {
    // Stops at the first match, so the setters below reach one camera, while `ChangeCam` reaches
    // all of a type.
    for (const CamItem& item : cameras)
        if (item.type == camType && item.cam)
            return item.cam.Get();
    return nullptr;
}

void CameraChanger::ChangeCameraBy(CamType camType, Vec3 followOffset, Vec3 /*aimOffset*/) {
    if (VirtualCamera* camera = GetCameraBy(camType))
        camera->followOffset = followOffset;
}

void CameraChanger::ChangeFollower(CamType camType, Object* follower) {
    if (VirtualCamera* camera = GetCameraBy(camType))
        ChangeTarget(*camera, follower);
}

} // namespace Game::Templates
