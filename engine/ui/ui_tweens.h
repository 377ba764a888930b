// Tweens of the interface. Each has the component as its target, not the component's object.
#pragma once

#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Engine::Tweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween MoveAnchored(Rect& rect, Vec2 position, float seconds);

} // namespace Engine::Tweens
