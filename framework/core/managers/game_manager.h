// Pauses and resumes the game, and lends the view to another camera for a while, as when a building opens.
// The engine has one interface input system and grows its tween store as needed, so there is nothing to thin or size.
#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class VirtualCamera;
}

namespace VornikStudio {

// The player's brain implements this, so that a camera show can hold the player still.
class IPlayerControl {
public:
    virtual ~IPlayerControl() = default;
    virtual void SetControlEnabled(bool isEnabled) = 0;
};

class GameManager : public Singleton<GameManager> {
public:
    static constexpr int kShowPriority = 5;
    static constexpr float kControlReturnSeconds = 2;

    void Describe(Fields& fields) override;

    bool IsPaused() const;
    void PauseGame();
    void ResumeGame();
    float DefaultTimeScale() const { return _defaultTimeScale; }

    // For the caller to start. Hands the view to `toCamera` for `seconds` and back, holding the player still until
    // `kControlReturnSeconds` after that. An empty `lookAt` or `follow` leaves the camera its own; with no live
    // camera to come back to, it does nothing.
    Routine ChangeCamera(Ref<VirtualCamera> toCamera, Ref<Object> lookAt, Ref<Object> follow, float seconds);

private:
    void OnStart() override;

    float _defaultTimeScale = 1;
};

// The game has one language, so there is nothing for it to do yet.
class LanguageManager : public Singleton<LanguageManager> {};

} // namespace VornikStudio
