// Pauses and resumes the game, and lends the view to another camera for a while, as when a building opens.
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
    void Describe(Fields& fields) override;

    bool IsPaused() const;
    void PauseGame();
    void ResumeGame();
    float DefaultTimeScale() const { return _defaultTimeScale; }

    // For the caller to start. An empty `lookAt` or `follow` leaves the camera its own.
    // The player cannot move until the view has had time to come back. Shows that overlap take turns.
    Routine ChangeCamera(Ref<VirtualCamera> toCamera, Ref<Object> lookAt, Ref<Object> follow, float seconds);

private:
    void OnStart() override;
    Routine RunShow(Ref<VirtualCamera> toCamera, Ref<Object> lookAt, Ref<Object> follow, float seconds);

    float _defaultTimeScale = 1;
    RoutineHandle _show;
    RoutineHandle _returnOfControl;
};

// The game has one language, so there is nothing for it to do yet.
class LanguageManager : public Singleton<LanguageManager> {};

} // namespace VornikStudio
