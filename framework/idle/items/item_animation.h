// The stock effects with which machines and piles move an item into place, and buildings reveal or hide their parts.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "framework/core/prelude.h"

namespace Engine {
class Tween;
}

namespace VornikStudio {

class ResourceItem;

enum class ProduceMethod { InPlace, JumpOut, LocalMove, Custom };
ENGINE_ENUM_NAMES(ProduceMethod, InPlace, JumpOut, LocalMove, Custom)

enum class OpenerMethod { ScaleUp, ScaleUpDown, ScaleUpAtY, TransformUpRotate, Custom };
ENGINE_ENUM_NAMES(OpenerMethod, ScaleUp, ScaleUpDown, ScaleUpAtY, TransformUpRotate, Custom)

namespace ItemAnimation {

using Objects = std::vector<Ref<Object>>;

inline constexpr float kHopHeight = 1; // Metres.

// These end the item's other tweens first. `localPosition` is in the space of the item's present parent.
Tween ApplyProduceMethod(ResourceItem& item, Vec3 localPosition, float duration, ProduceMethod produceMethod,
                         bool autoRotate);
// The item shrinks away as it jumps, and has its size back at the end.
Tween ApplyMilkshakeAnimation(ResourceItem& item, Vec3 localPosition, float duration, bool autoRotate);
// The arc by which items get on and off piles and stacks. Leaves other tweens running.
Tween Hop(ResourceItem& item, Vec3 localPosition, float duration);

// Reveals those of `objects` that are switched off; `onComplete` follows the last of them. When a `TransformUpRotate`
// has come down again, `onLanded` is called and `transformJumpObjects` are switched on.
void ShowObjects(float showItemDuration, std::function<void()> onComplete, OpenerMethod openerMethod,
                 const Objects& transformJumpObjects, const Objects& objects, std::function<void()> onLanded = {});
void HideObjects(bool animated, bool canRandomizeDuration, std::function<void()> onComplete, const Objects& objects);

} // namespace ItemAnimation
} // namespace VornikStudio
