// The HUD bar of how clean the land is: full when clean, nearly empty when fully dusty. The land's dust producer
// moves it. While the land is dusty a mark shows on it, and until the player has cleaned once its icon wobbles;
// tapping the icon shows the nearest cleaner zone. It stays hidden until it is made available, and both that and the
// first cleaning are remembered across lands.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/saves/extra_data_handler.h"
#include "game/prelude.h"

namespace Engine {
class Button;
class CanvasGroup;
class Slider;
} // namespace Engine

namespace Game {

class DustCleaner;
class DustProducer;

class DirtProgressBar : public Component, public ISavableExtraData {
public:
    static constexpr float kEmptyValue = 0.07f; // The slider's value when fully dusty.
    static constexpr float kSettledDistance = 0.002f;
    static constexpr float kShowSeconds = 0.7f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kWobbleSeconds = 0.5f;
    static constexpr float kWobbleDegrees = 5;
    static constexpr float kWobbleScale = 1.1f;
    static constexpr std::string_view kCleanedOnceKey = "is_cleaned_dust_once";
    static constexpr std::string_view kAvailabilityKey = "is_cleaned_dust_once_availibility";

    bool isCleanedOnce = false;
    bool isAvailable = false;
    bool isShowing = false;

    void Describe(Fields& fields) override;

    void Initialize(DustProducer& producer);
    static float Mapped(float sliderValue); // 0.07 at and below nothing, 1 at full.
    void SetValue(float sliderValue);
    void SetValueInstant(float sliderValue);
    float GetValue() const;
    float TargetValue() const { return _targetSliderValue; }
    void MakeAvailable();
    Object* FindClosestZone() const;
    void ShowCleaningZone();

    void OnDustingCompleted();
    void OnCleaningCompleted();
    void CloseExclamationMark();
    void OnMapDestroy();

    virtual void SaveAvailability();
    virtual void LoadAvailability();
    void SaveExtraData() override;
    void LoadExtraData() override;

private:
    void OnUpdate() override;
    void StillIcon();

    Ref<Slider> _slider;
    Ref<Object> _exclamationMark;
    Ref<Button> _dirtIcon;
    Ref<CanvasGroup> _canvasGroup;
    Ref<DustProducer> _dustProducer;
    Ref<DustCleaner> _dustCleaner;
    Ref<Object> _playerTransform;
    std::vector<Ref<Object>> _rewardedTransforms;
    float _targetSliderValue = 1;
    bool _isClickBound = false;
};

} // namespace Game
