// Pops a "MAX" label up over a carrier whose stack is full, and shrinks it away a second later or when money arrives.
#pragma once

#include "engine/scene/object.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class BaseStack;

class MaxTextHandler : public Tracked {
public:
    explicit MaxTextHandler(Ref<Object> textTransform); // Without a label it does nothing.

    void Show(const BaseStack& stack);
    void Hide() { _isShowing = false; }
    void Hide(const BaseStack& stack); // Only if that stack brought the label up.
    void UpdateText();                 // Once a physics step.

private:
    Ref<Object> _textTransform;
    Ref<const BaseStack> _currentStack;
    bool _isShowing = false;
    float _timer = 0;
};

} // namespace VornikStudio
