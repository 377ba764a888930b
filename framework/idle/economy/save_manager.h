// Writes the economy to disk when the inventory asks, and when the application pauses or loses focus.
// A land whose wiring fails destroys it, so that a half-built land is never saved.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class SaveManager : public Component {
public:
    static void Save();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
};

} // namespace VornikStudio
