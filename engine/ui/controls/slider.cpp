/*
 * Every setter and drag ends in SetValueWithoutNotify, which rounds, clamps and moves the visuals,
 * while SetValue wraps it to raise the event if the result differs.
 */
#include "engine/ui/controls/slider.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Engine {

void Slider::Describe(Fields& fields) {
    PointerArea::Describe(fields);
    fields("value", _value)("min", _min)("max", _max)("wholeNumbers", _wholeNumbers);
    fields("fill", _fill)("handle", _handle)("onValueChanged", onValueChanged);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = glm::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
    // An empty range gives 0 instead of dividing by zero. A value of 15 between 10 and 30 gives
    // 0.25.
    const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (_fill)
        _fill->fillAmount = share;
    if (_handle)
        _handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Holds the old value to the new range: 8 becomes 5 when the range shrinks to 0..5, and the
    // event is raised.
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

void Slider::OnDrag(Vec2 point) {
    if (const Box track = GetObject().GetInParents<Rect>()->LocalBox(); !track.IsEmpty())
        SetValue(Lerp(_min, _max, (point.x - track.min.x) / track.Size().x));
}

} // namespace Engine
