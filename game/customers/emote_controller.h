// The little picture that pops up over a seated guest now and then. A seated state builds one for its customer and
// shows it from time to time; it hides itself after a few seconds.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

#include <array>
#include <string_view>

namespace Engine {
class Label;
}

namespace Game {

class EmoteController : public Tracked {
public:
    static constexpr float kShowSeconds = 4;
    static constexpr float kScaleSeconds = 0.3f;
    // Pictures of the emote label's own sprite list.
    static constexpr std::array<std::string_view, 4> emoteTexts{"<sprite index=1>", "<sprite index=3>",
                                                                "<sprite index=4>", "<sprite index=5>"};

    EmoteController(Ref<Object> emoteTransform, Ref<Label> emoteText);

    // A routine for the customer to run; does nothing while an emote shows.
    Routine ShowEmote();
    void HideEmote();

    bool IsShowing() const { return _isShowing; }

private:
    Ref<Object> _emoteTransform;
    Ref<Label> _emoteText;
    bool _isShowing = false;
};

} // namespace Game
