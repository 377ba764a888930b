/*
 * Turns each effect into one HapticPulse and passes it to the private Vibrate, the one step a
 * device class supplies. Presets take theirs from a fixed table; emphasis is a constant pulse of
 * fixed length.
 */
#include "platform/haptics.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr float kEmphasisSeconds = 0.03f;

} // namespace

HapticPulse PulseOf(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection: return {0.25f, 0.9f, 0.02f};
    case HapticPreset::Success: return {0.6f, 0.7f, 0.15f};
    case HapticPreset::Warning: return {0.7f, 0.4f, 0.2f};
    case HapticPreset::Failure: return {0.9f, 0.2f, 0.35f};
    case HapticPreset::LightImpact: return {0.3f, 0.6f, 0.04f};
    case HapticPreset::MediumImpact: return {0.6f, 0.5f, 0.07f};
    case HapticPreset::HeavyImpact: return {1, 0.3f, 0.12f};
    case HapticPreset::RigidImpact: return {0.8f, 1, 0.03f};
    case HapticPreset::SoftImpact: return {0.35f, 0.1f, 0.12f};
    case HapticPreset::None: break;
    }
    return {};
}

void Haptics::PlayPreset(HapticPreset preset) {
    // Vibrate would otherwise be called with a pulse of zeros, which RecordedHaptics would count
    // as played.
    if (preset != HapticPreset::None)
        Vibrate(PulseOf(preset));
}

void Haptics::PlayEmphasis(float amplitude, float frequency) {
    PlayConstant(amplitude, frequency, kEmphasisSeconds);
}

void Haptics::PlayConstant(float amplitude, float frequency, float seconds) {
    // Input out of range is clamped, not refused: (1.5, -1, -2) plays as (1, 0, 0).
    Vibrate({std::clamp(amplitude, 0.0f, 1.0f), std::clamp(frequency, 0.0f, 1.0f), std::max(seconds, 0.0f)});
}

} // namespace Platform
