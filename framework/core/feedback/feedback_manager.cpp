/*
 * Gates vibration and the interface click behind the player's switches. The HapticType overload of
 * GenerateHaptic only translates, through PresetOf, and the preset overload does the check and the
 * platform call. A continuous vibration is a routine that SetContinuousHaptic starts and stops,
 * sharing one flag with it.
 */
#include "framework/core/feedback/feedback_manager.h"

#include "framework/core/feedback/sound_manager.h"
#include "framework/core/saves/persist_manager.h"

namespace VornikStudio {
namespace {

using Platform::HapticPreset;

// Serves as both the length of a pulse and the wait before the next, so the pulses join into one
// steady vibration.
constexpr float kContinuousPulseSeconds = 0.25f;

HapticPreset PresetOf(HapticType type) {
    using enum HapticPreset;
    // In the order of HapticType, whose first member, the grass cut, feels like a selection.
    constexpr std::array kPresets{Selection,    Selection,   Success,     Warning,    Failure, LightImpact,
                                  MediumImpact, HeavyImpact, RigidImpact, SoftImpact, None};
    // None is last, with value 10, so eleven presets are needed. A type added before None without
    // its preset stops the build, but two swapped presets would pass.
    static_assert(kPresets.size() == static_cast<std::size_t>(HapticType::None) + 1);
    return kPresets.at(static_cast<std::size_t>(type));
}

} // namespace

void FeedbackManager::Describe(Fields& fields) {
    fields.Method("PlaySound", [this] { PlaySound(); });
    fields.Method("OnLevelSuccess", [this] { OnLevelSuccess(); });
    fields.Method("OnLevelFail", [this] { OnLevelFail(); });
    fields.Method("OnEnemyTakeDamage", [this] { OnEnemyTakeDamage(); });
    fields.Method("OnEnemyKill", [this] { OnEnemyKill(); });
    fields.Method("OnPlayerTakeDamage", [this] { OnPlayerTakeDamage(); });
}

void FeedbackManager::GenerateHaptic(HapticType type) {
    GenerateHaptic(PresetOf(type));
}

void FeedbackManager::GenerateHaptic(HapticPreset preset) {
    if (AreHapticsOn())
        Service<Platform::Haptics>().PlayPreset(preset);
}

void FeedbackManager::GenerateHaptic(float amplitude, float frequency) {
    if (AreHapticsOn())
        Service<Platform::Haptics>().PlayEmphasis(amplitude, frequency);
}

// The wish outlives a vibration that the haptics switch ended: it takes an explicit off before another on.
void FeedbackManager::SetContinuousHaptic(bool isOn, float amplitude, float frequency) {
    if (isOn && AreHapticsOn() && !_hasContinuousHapticActive) {
        // Set before the start, because Vibrate tests the flag ahead of its first pulse.
        _hasContinuousHapticActive = true;
        _continuousHaptic = Start(Vibrate(amplitude, frequency));
    } else if (!isOn && _hasContinuousHapticActive) {
        _hasContinuousHapticActive = false;
        std::exchange(_continuousHaptic, {}).Stop();
    }
}

Routine FeedbackManager::Vibrate(float amplitude, float frequency) {
    // The switch is read again before each pulse, so turning haptics off ends the routine within
    // about a quarter second.
    while (_hasContinuousHapticActive && AreHapticsOn()) {
        Service<Platform::Haptics>().PlayConstant(amplitude, frequency, kContinuousPulseSeconds);
        co_await Seconds(kContinuousPulseSeconds);
    }
}

void FeedbackManager::PlaySound() {
    // The sound switch is checked inside SoundManager, not here.
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound("click");
}

} // namespace VornikStudio
