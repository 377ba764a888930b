/*
 * Writes the level numbers and the fill of the level bar into its widgets, skipping those that are
 * not set.
 */
#include "framework/core/hud/level_progress_bar.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace VornikStudio {

void LevelProgressBar::Describe(Fields& fields) {
    fields("currentLevelIndexText", _currentLevelIndexText)("nextLevelIndexText", _nextLevelIndexText)("slider",
                                                                                                       _slider);
    fields("currentLevelCircle", _currentLevelCircle)("nextLevelCircle", _nextLevelCircle);
}

void LevelProgressBar::UpdateLevelIndex(int displayingLevelIndex, bool hasNextLevel) {
    if (_currentLevelIndexText)
        _currentLevelIndexText->SetText(std::to_string(displayingLevelIndex));
    // Index 7 shows 8 here while there is a next level, and the top-level text otherwise.
    if (_nextLevelIndexText)
        _nextLevelIndexText->SetText(hasNextLevel ? std::to_string(displayingLevelIndex + 1)
                                                  : std::string(kTopLevelText));
    if (_nextLevelCircle) {
        // Remembered once, before the first recolouring, so that the circle can get its own colour
        // back if a next level exists again.
        if (!_nextLevelColor)
            _nextLevelColor = _nextLevelCircle->color;
        _nextLevelCircle->color = !hasNextLevel && _currentLevelCircle ? _currentLevelCircle->color : *_nextLevelColor;
    }
}

void LevelProgressBar::UpdateProgressBar(float newProgress) {
    // Keeps the fill between 0.06 and 0.94: the 0.05 that MenuManager sends on level load shows as
    // 0.06, and 1 shows as 0.94.
    if (_slider)
        _slider->SetValue(std::clamp(newProgress, kMinShown, kMaxShown));
}

} // namespace VornikStudio
