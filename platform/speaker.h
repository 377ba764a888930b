// The sound device: plays mono samples as voices. Where there is none, the Host has no Speaker and the game is silent.
#pragma once

#include <memory>
#include <vector>

namespace Platform {

inline constexpr int kSamplesPerSecond = 44100;

using VoiceId = int;
inline constexpr VoiceId kNoVoice = 0;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float pan = 0; // -1 is left, 1 is right.
    bool loops = false;
};

class Speaker {
public:
    virtual ~Speaker() = default;

    // kNoVoice when every voice is busy. Adjusting or stopping a voice that has ended does nothing.
    virtual VoiceId Play(const std::shared_ptr<const std::vector<float>>& samples, const VoiceSettings& settings) = 0;
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;

    // Holds every voice where it is while the game is in the background.
    virtual void SetSuspended(bool isSuspended) = 0;
};

class Host;

// Offers the default sound device as the host's Speaker, if one can be opened.
void ProvideSystemSpeaker(Host& host);

} // namespace Platform
