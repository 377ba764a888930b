// Shows a button's locked or its unlocked picture.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class ButtonImageToggler : public Component {
public:
    Ref<Object> lockedImageObject;
    Ref<Object> unlockedImageObject;

    void Describe(Fields& fields) override;

    bool IsLocked() const { return _isLocked; }
    void ToggleImage() { SetStates(!_isLocked); }
    void SetStates(bool isLocked);

private:
    bool _isLocked = false;
};

} // namespace VornikStudio
