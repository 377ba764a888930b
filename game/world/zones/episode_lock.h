// The barrier across a land's gate: a lock sign, lamps and a door that stays shut while the land is not paid for. It
// remembers, per land, whether it still stands; the zone that takes the payment opens it.
#pragma once

#include "framework/core/game_scenes.h"
#include "game/prelude.h"

namespace Engine {
class ModelRenderer;
}

namespace Game {

class Door;

// The land being played: the land container's, or the map controller's while no container is up.
GameScenes CurrentLand();

class EpisodeLock : public Component {
public:
    static constexpr float kFadeSeconds = 0.8f;

    std::string episodeLockKey = "episode_lock"; // The land's member name is added to it.
    Ref<ModelRenderer> lockImage;                // The sign: fades away, and the barrier goes after it.
    Ref<ModelRenderer> overlayImage;             // Fades with it.
    Ref<Object> navMeshObstacle;                 // What blocks the way: on while locked.
    Ref<Door> door;
    std::vector<Ref<Object>> lockedLights; // Lit while locked,
    std::vector<Ref<Object>> openLights;   // and these once open.
    bool forceClose = false;               // Set by a zone that finds itself paid: the lock stores itself open.

    void Describe(Fields& fields) override;

    bool IsLockActive() const { return _isLockActive; }
    std::string StoredKey() const;
    void Load();
    // Named as the barrier sees it: opening the obstacle shuts the way, closing it frees the way.
    void OpenObstacle();
    void CloseObstacle();
    void CloseObstacleWithTween();

private:
    void OnStart() override;
    void SetLockActive(bool isActive);
    void SetLights(bool isLocked);
    void SetImagesShown(bool isShown);

    bool _isLockActive = true;
};

} // namespace Game
