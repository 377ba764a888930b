// A button that sinks while the finger is on it and turns grey while it cannot be used, and flat too when it is told a
// lip for that state. The upgrade rows use it.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "framework/core/prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
class Rect;
} // namespace Engine

namespace VornikStudio {

class AnimatedButton : public Component {
public:
    float clickDownButtonPos = 10; // How far it sinks, in layout pixels.
    Ref<Image> backgroundImage;    // Found when not set: the nearest image on its object or above.
    Ref<Image> buttonImage;        // Found when not set: the button's own image.
    // The looks of the two states. The enabled one is what the images were drawn with, unless set.
    std::optional<Color> enabledMaterial;
    Color disabledMaterial{0.72f, 0.69f, 0.66f, 1};
    std::optional<float> disabledLip; // The face's lip while disabled, in layout units; 0 lays it flat.

    void Describe(Fields& fields) override;

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled);
    void SetText(std::string text);
    void ShowContent(bool show);

    void OnPointerEnter();
    void OnPointerExit();

private:
    void OnEnable() override { Initialize(); }
    void OnStart() override { Initialize(); }
    void OnDestroy() override;
    void Initialize();
    bool IsInteractable() const;

    Ref<Button> _button;
    Ref<Rect> _buttonRectTransform;
    Ref<Label> _tmpText;
    Vec2 _initRectPos{0};
    std::vector<Ref<Object>> _children;
    Color _backgroundEnabled;
    float _enabledLip = 0;
    bool _isInitialized = false;
    bool _isEnabled = true;
};

} // namespace VornikStudio
