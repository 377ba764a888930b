#include "framework/core/managers/game_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"

namespace VornikStudio {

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

} // namespace VornikStudio
