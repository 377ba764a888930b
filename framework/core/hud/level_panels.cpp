/*
 * Turns button taps on the end-of-level panels into listener calls. The buttons find their
 * handlers by the names registered in Describe, and a tap without a listener does nothing. The
 * panels neither hide themselves nor change the level; that is left to the listener.
 */
#include "framework/core/hud/level_panels.h"

#include "engine/content/fields.h"

namespace VornikStudio {

void LevelFailedPanel::Describe(Fields& fields) {
    fields.Method("TryAgainButtonTapped", [this] { TryAgainButtonTapped(); });
}

void LevelFailedPanel::TryAgainButtonTapped() {
    if (listener)
        listener->LevelFailedPanelTryAgainButtonTapped(*this);
}

void LevelSucceededPanel::Describe(Fields& fields) {
    fields.Method("ReplayButtonTapped", [this] { ReplayButtonTapped(); }).Method("NextButtonTapped", [this] {
        NextButtonTapped();
    });
}

void LevelSucceededPanel::ReplayButtonTapped() {
    if (listener)
        listener->LevelSucceededPanelReplayButtonTapped(*this);
}

void LevelSucceededPanel::NextButtonTapped() {
    if (listener)
        listener->LevelSucceededPanelNextButtonTapped(*this);
}

} // namespace VornikStudio
