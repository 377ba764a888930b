// The card that the local ad service shows in place of an ad: it covers the screen and takes every touch for a few
// seconds of real time, counting down, and can be closed early, which earns nothing. The game's time runs on.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace VornikStudio {

class AdPlaceholder : public Component {
public:
    using Closed = std::function<void(bool isWatched)>;

    void Describe(Fields& fields) override;

    // Shows it, and calls `closed` once when it goes.
    void Show(float seconds, Closed closed);
    bool IsShowing() const { return static_cast<bool>(_closed); }
    void Close(bool isWatched);

protected:
    void OnCreate() override;

private:
    Routine CountDown(float seconds);

    Ref<Label> _countdownText;
    Ref<Button> _closeButton;
    Closed _closed;
};

} // namespace VornikStudio
