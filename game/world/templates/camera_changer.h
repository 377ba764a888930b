// Hands the view between a camera that follows the player and a camera set up for one zone: the chosen one is raised
// above the rest, and only its collider is left on. A kit piece for scenes; the lands' own camera is CameraManager.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/math/vectors.h"
#include "framework/core/singleton.h"
#include "game/prelude.h"

#include <vector>

namespace Engine {
class VirtualCamera;
}

namespace Game::Templates {

class CameraChanger : public Singleton<CameraChanger> {
public:
    enum class CamType { Follower, ZoneAvailable };

    struct CamItem {
        CamType type = CamType::Follower;
        Ref<VirtualCamera> cam;

        void Describe(Fields& fields);
    };

    int higherPriority = 10;
    int lowerPriority = 1;
    std::vector<CamItem> cameras;

    void Describe(Fields& fields) override;

    // `camTarget`, when given, is what the chosen camera follows from now on.
    void ChangeCam(CamType type, Object* camTarget);
    static void ChangeTarget(VirtualCamera& virtualCamera, Object* target);
    VirtualCamera* GetCameraBy(CamType camType) const; // The first of that type, or none.
    // The engine's cameras keep their own rotation, so the aim offset has nothing to turn; it is kept for callers.
    void ChangeCameraBy(CamType camType, Vec3 followOffset, Vec3 aimOffset);
    void ChangeFollower(CamType camType, Object* follower);

private:
    void OnStart() override;
};
ENGINE_ENUM_NAMES(CameraChanger::CamType, Follower, ZoneAvailable)

} // namespace Game::Templates
