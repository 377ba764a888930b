// Flies the camera over the zones that the player can pay into next: once when the game opens, and whenever the
// compass button asks. Features that must not talk over the opening flight wait for its end here.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class CameraManager;

class AvailableZoneShower : public Tracked {
public:
    // Asks for zones to be shown ahead of the buildings', such as the next level's: append them to the list.
    Event<std::vector<Ref<Object>>&> onCollectTargets;
    Event<> onCompassShowCompleted;

    explicit AvailableZoneShower(CameraManager& cameraManager) : _cameraManager(cameraManager) {}

    // Calls `handler` when the opening flight has ended; at once if it already has.
    void OnOpeningBuildingsShowed(const Tracked* owner, std::function<void()> handler);
    void InvokeOnOpeningBuildingsShowed();

    void HandleShowingZone(bool isChangedScene); // When the land has loaded.
    void ShowAvailableBuildingsAtStart();
    void ShowTargetForCompass();

private:
    bool FlyOverTargets(int limit, std::function<void()> onBackAtPlayer); // False if there are none.
    std::vector<Ref<Object>> CollectTargets() const;
    Routine CompleteCompassShow();

    CameraManager& _cameraManager;
    Event<> _onOpeningBuildingsShowed;
    bool _isOpeningBuildingsShowCompleted = false;
};

} // namespace Game
