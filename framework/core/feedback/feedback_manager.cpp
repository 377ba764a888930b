#include "framework/core/feedback/feedback_manager.h"

#include "framework/core/feedback/sound_manager.h"
#include "framework/core/saves/persist_manager.h"

namespace VornikStudio {
namespace {

using Platform::HapticPreset;

constexpr float kContinuousPulseSeconds = 0.25f;

HapticPreset PresetOf(HapticType type) {
    using enum HapticPreset;
    // In the order of HapticType, whose first member, the grass cut, feels like a selection.
    constexpr std::array kPresets{Selection,    Selection,   Success,     Warning,    Failure, LightImpact,
                                  MediumImpact, HeavyImpact, RigidImpact, SoftImpact, None};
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

void FeedbackManager::SetContinuousHaptic(bool isOn, float amplitude, float frequency) {
    if (!isOn)
        std::exchange(_continuousHaptic, {}).Stop();
    else if (!_continuousHaptic.IsRunning())
        _continuousHaptic = Start(Vibrate(amplitude, frequency));
}

Routine FeedbackManager::Vibrate(float amplitude, float frequency) {
    while (AreHapticsOn()) {
        Service<Platform::Haptics>().PlayConstant(amplitude, frequency, kContinuousPulseSeconds);
        co_await Seconds(kContinuousPulseSeconds);
    }
}

void FeedbackManager::PlaySound() {
    SoundManager::Instance()->PlaySound("click");
}

} // namespace VornikStudio
