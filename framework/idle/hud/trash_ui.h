// The bin's panel on the HUD: it slides in from the right by its own width, and out again once tapped.
#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class Rect;
}

namespace VornikStudio {

class TrashUI : public Singleton<TrashUI> {
public:
    enum class State { Invisible, Visible };

    void Describe(Fields& fields) override;

    void Show() { SlideTo(State::Visible); }
    void Hide() { SlideTo(State::Invisible); }
    void TrashClick() { Hide(); }

private:
    void OnStart() override;
    void SlideTo(State state);

    Ref<Rect> _content;
    float _slideSeconds = 0.25f;
    State _state = State::Invisible;
};

} // namespace VornikStudio
