// A radial timer on the screen above a point of the world. The handler lends one out for the length of an action;
// the borrower listens for its completion, or closes it when the action stops early.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace Engine {
class Camera;
class Image;
} // namespace Engine

namespace VornikStudio {

enum class ProgressState { Inactive, Ticking };

// A dial whose owner sets the fill: a sleeping customer, the recycler, a table being wiped.
class InteractionCircle : public Component {
public:
    Ref<Image> background;

    void Describe(Fields& fields) override;
    void SetFillAmount(float fillAmount);

private:
    Ref<Image> _fillImage;
    Ref<Object> _rotatorStick;
};

class ProgressCircle : public Tracked {
public:
    // Raised at most once for each activation. Its listeners are dropped when the circle becomes free.
    Event<> OnProgressCompleted;

    ProgressCircle(Image& image, Ref<Camera> camera, Object& rotatorStick);

    void Activate(Vec3 targetWorldPosition, float duration, bool isDependent);
    void Tick(float deltaTime);
    void UpdatePosition();
    // The circle shrinks away, and stays busy until it is gone.
    void Close();

    ProgressState State() const { return _progressState; }
    bool IsDependent() const { return _isDependent; }

private:
    void Shrink(float deltaTime);

    Ref<Image> _image;
    Ref<Object> _imageTransform;
    Ref<Object> _rotatorStick;
    Ref<Camera> _mainCamera;
    ProgressState _progressState = ProgressState::Inactive;
    Vec3 _targetPosition{0};
    float _duration = 0;
    float _passedTime = 0;
    bool _isDependent = false;
    bool _isClosing = false;
};

} // namespace VornikStudio
