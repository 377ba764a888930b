// Small pooled signs that hover over the world on the progress-circle layer.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace Engine {
class Camera;
class CanvasGroup;
class Label;
} // namespace Engine

namespace VornikStudio {

// Where on its canvas `element` stands over `worldPoint` as `camera` shows it, as a position in the world.
Vec3 PositionOverWorld(const Object& element, const Camera& camera, Vec3 worldPoint);
// Puts `element` there.
void PlaceOverWorld(Object& element, const Camera& camera, Vec3 worldPoint);

// A text such as "+1" that rises from an object, fades and returns itself to its pool.
class PlusText : public Component {
public:
    void Describe(Fields& fields) override;
    void FloatAbove(Object& target, float revealTime, Vec3 offset, const std::string& text, Color color);

private:
    Routine Float(Ref<Object> target, float revealTime, Vec3 offset);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _label;
};

// The mark over a dirty table. Its first child pulses for as long as it shows.
class TableExclamationMark : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _pulseScale = 1.2f;    // The child swells to this and back.
    float _pulseSeconds = 0.35f; // For each way.
};

} // namespace VornikStudio
