// A HUD counter: an icon and a number. It is all that MenuManager knows of the currency bars, which add the economy.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

#include <string>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace VornikStudio {

class CounterBar : public Component {
public:
    Ref<Label> text;
    Ref<Image> icon;
    Ref<Object> targetTransform; // What flying reward icons aim at.

    void Describe(Fields& fields) override;

    virtual const std::string& CurrencyId() const = 0;
    virtual void UpdateCurrencyAmount(int amount);

    // Swells or shrinks the icon and back. A punch that is running is left to finish.
    void AnimatePunch(bool up);

private:
    bool _animateScaleLock = false;
};

} // namespace VornikStudio
