/*
 * Plays float samples through OpenAL on a fixed pool of sources. Play takes a source that is not
 * playing and tags it with a fresh voice number; Adjust and Stop look the source up by that
 * number, so the number of a voice whose source was reused matches nothing. Each sample set is
 * uploaded once and its buffer kept for the speaker's life.
 */
#include "platform/speaker.h"

#include "platform/host.h"
#include "platform/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace Platform {
namespace {

using SharedSamples = std::shared_ptr<const std::vector<float>>;

class OpenAlSpeaker final : public Speaker {
public:
    OpenAlSpeaker(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
        // Without distance attenuation a source's position sets only its direction, so panning
        // leaves the gain alone.
        alDistanceModel(AL_NONE);
        for (Channel& channel : _channels)
            alGenSources(1, &channel.source);
    }

    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. Both need the context, so it goes after them, and the device last.
    ~OpenAlSpeaker() override {
        for (const Channel& channel : _channels)
            alDeleteSources(1, &channel.source);
        for (const auto& [samples, buffer] : _buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    VoiceId Play(const SharedSamples& samples, const VoiceSettings& settings) override {
        const auto channel = std::ranges::find_if(_channels, &Channel::IsIdle);
        if (channel == _channels.end())
            return kNoVoice;
        channel->voice = ++_lastVoice;
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(samples)));
        // Set before the start, so that the first samples already have the right gain, pitch and
        // place.
        Adjust(channel->voice, settings);
        alSourcePlay(channel->source);
        return channel->voice;
    }

    void Adjust(VoiceId voice, const VoiceSettings& settings) override {
        const Channel* channel = Find(voice);
        if (!channel)
            return;
        alSourcef(channel->source, AL_GAIN, std::max(settings.gain, 0.0f));
        alSourcef(channel->source, AL_PITCH, settings.pitch);
        // Puts the source on a unit circle in front of the listener: pan 0.6 gives (0.6, 0, -0.8).
        // Pan must stay within -1 and 1, or the root is not a number.
        alSource3f(channel->source, AL_POSITION, settings.pan, 0, -std::sqrt(1 - settings.pan * settings.pan));
        alSourcei(channel->source, AL_LOOPING, settings.loops);
    }

    void Stop(VoiceId voice) override {
        if (const Channel* channel = Find(voice))
            alSourceStop(channel->source);
    }

    void SetSuspended(bool isSuspended) override {
        // Pausing the whole device spares a record of which voices were playing.
        if (isSuspended)
            alcDevicePauseSOFT(_device);
        else
            alcDeviceResumeSOFT(_device);
    }

private:
    struct Channel {
        ALuint source = 0;
        VoiceId voice = kNoVoice;

        bool IsIdle() const {
            ALint state = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state != AL_PLAYING;
        }
    };

    const Channel* Find(VoiceId voice) const {
        const auto channel = std::ranges::find(_channels, voice, &Channel::voice);
        // Channels not yet used hold kNoVoice too, so searching for it would find one of them.
        return voice == kNoVoice || channel == _channels.end() ? nullptr : &*channel;
    }

    ALuint BufferOf(const SharedSamples& samples) {
        // The key is the pointer, not the content. Holding it keeps the samples alive, so their
        // address cannot come back as other samples with a stale buffer.
        const auto [entry, isNew] = _buffers.try_emplace(samples, 0);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples->data(),
                         static_cast<ALsizei>(samples->size() * sizeof(float)), kSamplesPerSecond);
        }
        return entry->second;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::array<Channel, 64> _channels;
    std::map<SharedSamples, ALuint> _buffers;
    VoiceId _lastVoice = kNoVoice;
};

} // namespace

void ProvideSystemSpeaker(Host& host) {
    // Many sounds at once add up to more than any one of them: the limiter keeps the sum from clipping.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    ALCdevice* device = alcOpenDevice(nullptr);
    if (ALCcontext* context = device ? alcCreateContext(device, kAttributes) : nullptr) {
        host.Provide<Speaker, OpenAlSpeaker>(device, context);
        return;
    }
    // Without a context no speaker took over the device, so it is closed here.
    if (device)
        alcCloseDevice(device);
    Log::Info("No sound device: the game runs silent");
}

} // namespace Platform
