// A value picked by dragging along a horizontal track. When not interactable it serves as a progress bar.
#pragma once

#include "engine/ui/controls/pointer_area.h"

namespace Engine {

class Image;
class Rect;

class Slider : public PointerArea {
public:
    Event<float> onValueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    void SetValue(float value); // Held to the range; raises the event only for a change.
    void SetValueWithoutNotify(float value);

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool wholeNumbers);

private:
    void OnEnable() override { SetValueWithoutNotify(_value); }
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool KeepsDrags() const override { return true; }

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Ref<Image> _fill;
    Ref<Rect> _handle;
};

} // namespace Engine
