// Vibration. Every effect comes down to pulses, which a device with a motor plays and any other ignores.
#pragma once

#include <vector>

namespace Platform {

enum class HapticPreset {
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

struct HapticPulse {
    float amplitude = 0; // 0 to 1
    float frequency = 0; // 0 (a rumble) to 1 (a tick)
    float seconds = 0;

    bool operator==(const HapticPulse&) const = default;
};

HapticPulse PulseOf(HapticPreset preset);

class Haptics {
public:
    virtual ~Haptics() = default;

    void PlayPreset(HapticPreset preset);
    void PlayEmphasis(float amplitude, float frequency);
    void PlayConstant(float amplitude, float frequency, float seconds);

private:
    virtual void Vibrate(const HapticPulse& pulse) = 0;
};

// Plays nothing; for playtests and tests.
class RecordedHaptics : public Haptics {
public:
    std::vector<HapticPulse> played;

private:
    void Vibrate(const HapticPulse& pulse) override { played.push_back(pulse); }
};

} // namespace Platform
