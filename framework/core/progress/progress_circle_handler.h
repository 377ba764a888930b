// The land's screen layer for things that hover over the world. It lends out progress circles and advances them, and
// spawns the pooled dials, marks and floating texts, which their owners despawn.
#pragma once

#include "engine/content/template.h"
#include "framework/core/progress/progress_circle.h"
#include "framework/core/progress/world_marks.h"
#include "framework/core/singleton.h"

namespace Engine {
class Camera;
class CanvasGroup;
} // namespace Engine

namespace VornikStudio {

class ProgressCircleHandler : public Singleton<ProgressCircleHandler> {
public:
    static constexpr int kInitialCircles = 45;

    Ref<CanvasGroup> canvasGroup;

    void Describe(Fields& fields) override;

    // None while the handler is switched off. Keep the result in a `Ref`.
    ProgressCircle* GetAvailableProgressImage(Vec3 targetWorldPosition, float duration, bool isDependent = false);
    // For hired operators, who need a circle even then. Both add a circle when every one is busy.
    ProgressCircle* GetDependentProgressImage(Vec3 targetWorldPosition, float duration, bool isDependent = true);

    InteractionCircle& GetSleepCircle();
    InteractionCircle& GetRecycleCircle();
    InteractionCircle& GetTableCleaningCircle();
    TableExclamationMark& GetExclamationMark();
    PlusText& GetPlusText();

private:
    void OnCreate() override;
    void OnUpdate() override;

    ProgressCircle& AddCircle();
    template <class T>
    T& SpawnMark(const Template<T>& source, std::string_view name);

    Template<> _progressImage;
    Template<InteractionCircle> _sleepCircle;
    Template<InteractionCircle> _recycleCircle;
    Template<InteractionCircle> _tableCleaningCircle;
    Template<TableExclamationMark> _exclamationMark;
    Template<PlusText> _plusText;
    Ref<Camera> _mainCamera;
    std::vector<std::unique_ptr<ProgressCircle>> _progressImages;
};

} // namespace VornikStudio
