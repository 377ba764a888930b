/*
 * Places screen elements over points of the world and animates two kinds of mark. PlaceOverWorld
 * applies what PositionOverWorld computes, and PlusText calls the latter each frame so that it can
 * ease towards the result. A plus text ends by despawning itself, while the exclamation mark
 * pulses from enable to disable.
 */
#include "framework/core/progress/world_marks.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

#include <stdexcept>

namespace VornikStudio {

constexpr float kFollowRate = 20; // Share of the way to its point that a plus text makes each second.

Vec3 PositionOverWorld(const Object& element, const Camera& camera, Vec3 worldPoint) {
    const Canvas* canvas = element.GetInParents<Canvas>();
    if (!canvas)
        throw std::runtime_error(fmt::format("{} is on no canvas, so it cannot stand over the world", element.Path()));

    // The canvas maps its own plane to the screen; solve that map for the screen point, on the plane.
    const Object& plane = canvas->GetObject();
    const Mat4 planeToScreen = canvas->WorldToScreen() * plane.WorldMatrix();
    const Vec3 screen = camera.WorldToScreen(worldPoint);
    // The first two columns are the plane's x and y axes as they appear on the screen, and the
    // fourth column is its origin.
    const glm::mat2 axes{Vec2(planeToScreen[0]), Vec2(planeToScreen[1])};
    // Axes that fall on one line, or have no length, leave no single solution, so the element
    // stays where it is.
    if (glm::determinant(axes) == 0)
        return element.Position();
    // With 2 pixels to a unit and the origin at (100, 50), the screen point (140, 90) gives (20,
    // 20) on the plane.
    const Vec2 onPlane = glm::inverse(axes) * (Vec2(screen) - Vec2(planeToScreen[3]));
    return plane.ToWorld(Vec3(onPlane, 0));
}

void PlaceOverWorld(Object& element, const Camera& camera, Vec3 worldPoint) {
    element.SetPosition(PositionOverWorld(element, camera, worldPoint));
}

void PlusText::Describe(Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup).Required("label", _label);
}

void PlusText::FloatAbove(Object& target, float revealTime, Vec3 offset, const std::string& text, Color color) {
    _label->color = color;
    _label->SetText(text);
    _canvasGroup->alpha = 1;
    if (const Camera* camera = Camera::Main())
        PlaceOverWorld(GetObject(), *camera, target.Position());
    // A text that is still floating would otherwise be moved and faded by two routines, and the
    // older one would despawn it early.
    StopRoutines();
    Start(Float(target, revealTime, offset));
}

// Runs over many frames, so the target is held in a Ref and checked after each wait; when it is
// gone the text ends early.
Routine PlusText::Float(Ref<Object> target, float revealTime, Vec3 offset) {
    const double startTime = Time::Now();
    for (;;) {
        co_await NextFrame();
        // With a revealTime of 2, half a second gives 0.25: the point has risen a quarter of kUp
        // and the alpha is 0.75. A time of zero or less ends the text after one frame.
        const float t = revealTime > 0 ? static_cast<float>((Time::Now() - startTime) / revealTime) : 1;
        if (t >= 1 || !target)
            break;
        if (const Camera* camera = Camera::Main()) {
            Object& element = GetObject();
            const Vec3 point = PositionOverWorld(element, *camera, target->Position() + offset + kUp * t);
            element.SetPosition(Lerp(element.Position(), point, Time::Delta() * kFollowRate));
        }
        _canvasGroup->alpha = 1 - t;
    }
    Pool::Despawn(*this);
}

void TableExclamationMark::Describe(Fields& fields) {
    fields("pulseScale", _pulseScale)("pulseSeconds", _pulseSeconds);
    // Checked after the fields are read, so it judges the value from the content.
    if (_pulseSeconds <= 0)
        fields.Fail("pulseSeconds must be above 0");
}

void TableExclamationMark::OnEnable() {
    Object& mark = GetObject().Child(0);
    Tweens::Kill(mark);
    // The pulse swings between the scale it starts from and _pulseScale, so it has to start from
    // 1.
    mark.SetLocalScale(1);
    Tweens::Scale(mark, _pulseScale, _pulseSeconds).Loops(Tween::kEndless, Loop::Yoyo);
}

void TableExclamationMark::OnDisable() {
    Object& mark = GetObject().Child(0);
    // The pulse loops without end, so it has to be stopped here.
    Tweens::Kill(mark);
    mark.SetLocalScale(1);
}

} // namespace VornikStudio
