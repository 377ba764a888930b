// The one entry for vibration and for the interface's click, each subject to the player's switch.
#pragma once

#include "engine/base/enum_names.h"
#include "framework/core/singleton.h"
#include "platform/haptics.h"

namespace VornikStudio {

enum class HapticType {
    GrassCut,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};
ENGINE_ENUM_NAMES(HapticType, GrassCut, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                  RigidImpact, SoftImpact, None)

class FeedbackManager : public Singleton<FeedbackManager> {
public:
    void Describe(Fields& fields) override;

    // Amplitudes and frequencies run from 0 to 1.
    void GenerateHaptic(HapticType type);
    void GenerateHaptic(Platform::HapticPreset preset);
    void GenerateHaptic(float amplitude, float frequency);
    // A pulse every quarter second while on. Turning it on again while on changes nothing.
    void SetContinuousHaptic(bool isOn, float amplitude = 0, float frequency = 0);
    bool IsContinuousHapticActive() const { return _hasContinuousHapticActive; }

    void PlaySound();

    // For events bound in content.
    void OnLevelSuccess() { GenerateHaptic(Platform::HapticPreset::Warning); }
    void OnLevelFail() { GenerateHaptic(Platform::HapticPreset::LightImpact); }
    void OnEnemyTakeDamage() { GenerateHaptic(Platform::HapticPreset::MediumImpact); }
    void OnEnemyKill() { GenerateHaptic(Platform::HapticPreset::HeavyImpact); }
    void OnPlayerTakeDamage() { GenerateHaptic(Platform::HapticPreset::HeavyImpact); }

private:
    Routine Vibrate(float amplitude, float frequency);

    RoutineHandle _continuousHaptic;
    bool _hasContinuousHapticActive = false;
};

} // namespace VornikStudio
