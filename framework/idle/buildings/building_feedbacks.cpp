#include "framework/idle/buildings/building_feedbacks.h"

#include "engine/content/fields.h"
#include "engine/rendering/virtual_camera.h"
#include "framework/core/managers/game_manager.h"

namespace VornikStudio {

void BuildingFeedbacks::Describe(Fields& fields) {
    fields("availableCam", _availableCam)("cameraTransitionDuration", _cameraTransitionDuration);
    if (_cameraTransitionDuration < 0)
        fields.Fail("cameraTransitionDuration cannot be negative");
    // From content the show looks at this object and keeps the camera's own follow target; a number passed along
    // is the show's length.
    fields.Method("ShowArrowAndCamTransition", [this](const std::any& seconds) {
        ShowArrowAndCamTransition(GetObject(), nullptr, NumberIn(seconds));
    });
}

void BuildingFeedbacks::ShowArrowAndCamTransition(Ref<Object> lookAt, Ref<Object> follow,
                                                  std::optional<float> duration) {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return;
    Start(game->ChangeCamera(_availableCam, lookAt, follow, duration.value_or(_cameraTransitionDuration)));
}

} // namespace VornikStudio
