#include "framework/core/managers/game_manager.h"

#include "engine/content/fields.h"
#include "engine/rendering/virtual_camera.h"
#include "engine/scene/time.h"
#include "framework/core/utilities/executer.h"

namespace VornikStudio {
namespace {

// The one the main camera follows: the highest priority, and of equals the last found, as the director picks.
Ref<VirtualCamera> LiveCamera() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* candidate : FindAll<VirtualCamera>())
        if (candidate->IsActive() && (!live || candidate->priority >= live->priority))
            live = candidate;
    return live;
}

// Searched for each time, since the player may have been replaced in the meantime.
void SetPlayerControl(bool isEnabled) {
    if (IPlayerControl* player = FindFirst<IPlayerControl>())
        player->SetControlEnabled(isEnabled);
}

} // namespace

void GameManager::Describe(Fields& fields) {
    fields.Method("PauseGame", [this] { PauseGame(); }).Method("ResumeGame", [this] { ResumeGame(); });
}

void GameManager::OnStart() {
    if (!IsPaused())
        _defaultTimeScale = Time::Scale();
}

bool GameManager::IsPaused() const {
    return Time::Scale() == 0;
}

void GameManager::PauseGame() {
    Time::SetScale(0);
}

void GameManager::ResumeGame() {
    Time::SetScale(_defaultTimeScale);
}

Routine GameManager::ChangeCamera(Ref<VirtualCamera> toCamera, Ref<Object> lookAt, Ref<Object> follow, float seconds) {
    const Ref<VirtualCamera> current = LiveCamera();
    if (!current || !toCamera)
        co_return;

    SetPlayerControl(false);
    current->priority = 0;
    if (follow)
        toCamera->follow = follow;
    if (lookAt)
        toCamera->GetObject().LookAt(lookAt->Position());
    toCamera->priority = kShowPriority;

    co_await Seconds(seconds);

    if (toCamera)
        toCamera->priority = 0;
    if (current)
        current->priority = kShowPriority;
    Executer::RunAfter(*this, kControlReturnSeconds, [] { SetPlayerControl(true); });
}

} // namespace VornikStudio
