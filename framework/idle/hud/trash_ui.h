// The bin's panel on the HUD: `Show` slides it in from the right by its own width, `Hide` out again.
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

private:
    void OnStart() override;
    void SlideTo(State state);

    Ref<Rect> _content;
    float _slideSeconds = 0.25f;
    State _state = State::Invisible;
};

} // namespace VornikStudio
