// The splash screen's bar. Start-up sets how far it may go; the fill follows at a steady pace, so that a quick start
// still reads as loading, and the bar is complete once it is all but full.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace Engine {
class Image;
}

namespace VornikStudio {

class LoadingBar : public Component {
public:
    static constexpr float kFillPerSecond = 0.2f;
    static constexpr float kCompleteAbove = 0.99f;

    Ref<Object> content;
    Ref<Object> handleTransform; // Rides the fill's edge.
    Ref<Image> fillImage;
    float targetProgress = 0;

    void Describe(Fields& fields) override;

    void ChangeProgressBar(float progress) { targetProgress = progress; }
    void Show(bool isShow);
    void SetRelatedText(float) {} // The bar shows no text of its own.
    bool IsComplete() const { return _isComplete; }
    float CurrentProgress() const { return _currentProgress; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Apply();

    float _currentProgress = 0;
    float _progressImageWidth = 0;
    bool _isComplete = false;
};

} // namespace VornikStudio
