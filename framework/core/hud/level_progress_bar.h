// The game panel's level bar: the current level, the next one, and how far the player is between them.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "framework/core/prelude.h"

#include <optional>

namespace Engine {
class Image;
class Label;
class Slider;
} // namespace Engine

namespace VornikStudio {

class LevelProgressBar : public Component {
public:
    // The bar never reads as empty or full.
    static constexpr float kMinShown = 0.06f;
    static constexpr float kMaxShown = 0.94f;

    void Describe(Fields& fields) override;

    static constexpr std::string_view kTopLevelText = "MAX";

    // At the top level there is no next level to name: the second circle says so instead, and is reached as the
    // first circle is, so it takes that circle's colour.
    void UpdateLevelIndex(int displayingLevelIndex, bool hasNextLevel = true);
    void UpdateProgressBar(float newProgress);

private:
    Ref<Label> _currentLevelIndexText;
    Ref<Label> _nextLevelIndexText;
    Ref<Slider> _slider;
    Ref<Image> _currentLevelCircle;
    Ref<Image> _nextLevelCircle;
    std::optional<Color> _nextLevelColor; // The second circle's own colour, taken before it is first changed.
};

} // namespace VornikStudio
