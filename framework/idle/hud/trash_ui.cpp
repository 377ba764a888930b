/*
 * Slides a panel between x = 0 and x = its own width, with `_state` deciding whether a request
 * starts a tween.
 */
#include "framework/idle/hud/trash_ui.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/rect.h"

namespace VornikStudio {

void TrashUI::Describe(Fields& fields) {
    fields.Required("content", _content)("slideSeconds", _slideSeconds);
    fields.Method("Show", [this] { Show(); });
    fields.Method("Hide", [this] { Hide(); });
}

void TrashUI::OnStart() {
    _content->SetAnchoredPosition({_content->Size().x, _content->AnchoredPosition().y});
}

void TrashUI::SlideTo(State state) {
    // `exchange` returns the old state, so a repeated request leaves a running slide alone.
    if (std::exchange(_state, state) == state)
        return;
    Rect& content = *_content;
    // A slide reversed midway sets off from here, without a jump.
    const Vec2 from = content.AnchoredPosition();
    Tweens::Kill(content);
    Tweens::Value(content, from.x, state == State::Visible ? 0 : content.Size().x, _slideSeconds,
                  [&content, from](float x) {
                      content.SetAnchoredPosition({x, from.y});
                  });
}

} // namespace VornikStudio
