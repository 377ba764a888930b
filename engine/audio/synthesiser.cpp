/*
 * Renders a recipe into one buffer. MixLayer renders a layer's notes and adds them at their start
 * samples; reverb is then made from the full mix and added to it. The end fade and the scaling to
 * the recipe's peak come last, so layer levels matter only relative to each other. Noise is seeded
 * from the note's pitch, which keeps the result repeatable.
 */
#include "engine/audio/synthesiser.h"

#include "platform/speaker.h"

#include <numbers>
#include <random>

namespace Engine {
namespace {

using Samples = std::vector<float>;

constexpr float kRate = Platform::kSamplesPerSecond;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kEndFadeSeconds = 0.02f;
constexpr float kReverbTailSeconds = 2;

std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// The whole cycles are removed while still in double; a float would lose the phase as the count
// grows.
float Sine(double cycles) {
    return std::sin(2 * kPi * static_cast<float>(cycles - std::floor(cycles)));
}

// The value at `fraction` along points that are spread evenly from 0 to 1.
float Along(const std::vector<float>& points, float fraction) {
    if (points.empty())
        return 0;
    // Points 0, 12, 0 at fraction 0.25 give place 0.5, halfway between the first two: 6. Fractions
    // past 1, as in a note's release, stay on the last point.
    const float place = std::min(fraction, 1.0f) * static_cast<float>(points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - static_cast<float>(before));
}

// Results lie between -1 and 1. Noise ignores the phase and draws a new number at each call.
float Oscillate(Waveform wave, double cycles, std::minstd_rand& noise) {
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    switch (wave) {
    case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
    case Waveform::Square: return phase < 0.5f ? 1 : -1;
    case Waveform::Saw: return 2 * phase - 1;
    case Waveform::Noise: return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
    case Waveform::Sine: break;
    }
    return Sine(cycles);
}

// After `seconds` the level is down to 1/e, about 0.37. Zero means no decay.
float Decay(float time, float seconds) {
    return seconds > 0 ? std::exp(-time / seconds) : 1;
}

// A state-variable filter, which stays stable while its frequency sweeps.
void ApplyFilter(const SoundFilter& filter, float heldSeconds, Samples& samples) {
    const float damping = 1 / filter.resonance;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // The sweep spans the held time; the release keeps the last frequency.
        const float hertz = Along(filter.hertz, static_cast<float>(index) / kRate / heldSeconds);
        // The tangent grows without bound towards half the sample rate, so the filter frequency
        // must stay below that.
        const float gain = std::tan(kPi * hertz / kRate);
        const float high = (samples[index] - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        // The two states carry the filter's memory to the next sample, so they are updated only
        // after all three outputs are known.
        bandState = band + gain * high;
        lowState = low + gain * band;
        // The band output peaks at the resonance; multiplying by the damping, its inverse, brings
        // that peak back to 1.
        samples[index] = filter.pass == FilterPass::Low ? low : filter.pass == FilterPass::Band ? band * damping : high;
    }
}

Samples RenderNote(const SoundLayer& layer, float hertz, float heldSeconds) {
    Samples samples(ToSamples(heldSeconds + layer.releaseSeconds));
    std::minstd_rand noise(static_cast<unsigned>(hertz) + 1);
    // Phase is summed sample by sample instead of taken as pitch times time, so a glide or vibrato
    // bends the wave without jumps.
    double cycles = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) / kRate;
        samples[index] = Oscillate(layer.wave, cycles, noise);
        // Overtones from half the sample rate upwards are left out, as they would fold back into
        // wrong, lower tones.
        for (const Vec3& overtone : layer.overtones)
            if (hertz * overtone.x < kRate / 2)
                samples[index] += Sine(cycles * overtone.x) * overtone.y * Decay(time, overtone.z);
        const float bend =
            Along(layer.glideSemitones, time / heldSeconds) + layer.vibrato.y * Sine(layer.vibrato.x * time);
        // The bend is in semitones, so 12 doubles the frequency.
        cycles += hertz * std::exp2(bend / 12) / kRate;
    }
    // Filtering comes before the envelope, so the release also fades out whatever the filter
    // leaves ringing.
    if (layer.filter)
        ApplyFilter(*layer.filter, heldSeconds, samples);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) / kRate;
        // The three factors are the attack's rise, the decay and the release's fall. This counts
        // on Lerp holding its end values: `time / attackSeconds` goes far past 1, and the release
        // term is negative while the note is held.
        const float envelope = Lerp(0.0f, 1.0f, time / layer.attackSeconds) * Decay(time, layer.decaySeconds) *
                               Lerp(1.0f, 0.0f, (time - heldSeconds) / layer.releaseSeconds);
        // Tremolo only lowers the level: a depth of 0.4 swings the factor between 1 and 0.6.
        samples[index] *= layer.level * envelope * (1 - layer.tremolo.y * (1 + Sine(layer.tremolo.x * time)) / 2);
    }
    return samples;
}

// What rings past the end of a loop comes round to its start, so the seam cannot be heard.
void MixIn(Samples& mix, const Samples& part, std::size_t start, bool wraps) {
    // In a looping mix of 100 samples, a part of 25 starting at 90 puts 10 at the end and 15 at
    // the start. Without looping, those 15 are dropped.
    std::size_t place = wraps ? start % mix.size() : start;
    for (const float sample : part) {
        if (place >= mix.size() && !wraps)
            return;
        if (place >= mix.size())
            place = 0;
        mix[place++] += sample;
    }
}

void MixLayer(Samples& mix, const SoundLayer& layer, bool wraps) {
    std::map<std::pair<float, int>, Samples> rendered; // A tune comes back to the same few notes.
    for (int pass = 0; pass < layer.repeat; ++pass) {
        for (const Score::Note& note : layer.score.notes) {
            // Within a layer, pitch and step count are all that tell two renderings apart. A new
            // key yields an empty buffer, which is filled just below.
            Samples& samples = rendered[{note.hertz, note.steps}];
            if (samples.empty())
                samples = RenderNote(layer, note.hertz, static_cast<float>(note.steps) * layer.stepSeconds);
            // In a score of 8 steps, a note at step 3 falls on step 19 in pass 2. With steps of
            // 0.1 seconds and an `at` of 0.5 it starts at 2.4 seconds.
            const auto step = static_cast<float>(pass * layer.score.steps + note.firstStep);
            MixIn(mix, samples, ToSamples(layer.atSeconds + step * layer.stepSeconds), wraps);
        }
    }
}

// A small warm room: damped echoes side by side, then smeared by all-pass stages.
Samples Reverberate(const Samples& dry) {
    constexpr float kFeedback = 0.78f;
    constexpr float kDamping = 0.45f;
    constexpr float kSmear = 0.6f;
    constexpr std::array kEchoSeconds{0.0313f, 0.0371f, 0.0419f, 0.0467f, 0.0533f};
    constexpr std::array kSmearSeconds{0.0113f, 0.0047f, 0.0017f};
    constexpr float kFloor = 1e-12f; // Keeps dying echoes clear of denormal numbers, which are slow.

    // The extra length lets echoes ring on after the dry sound ends.
    Samples wet(dry.size() + ToSamples(kReverbTailSeconds));
    for (const float seconds : kEchoSeconds) {
        Samples line(ToSamples(seconds));
        float damped = 0;
        for (std::size_t index = 0, place = 0; index < wet.size(); ++index) {
            // `line` is a ring: the slot at `place` holds what was written one delay ago, so it is
            // read before being overwritten below.
            wet[index] += line[place] / kEchoSeconds.size();
            // Moves 55% of the way to the new value at each sample, which dulls the echo a little
            // more on every round. Feedback below 1 makes it die away.
            damped += (line[place] - damped) * (1 - kDamping);
            line[place] = (index < dry.size() ? dry[index] : 0) + damped * kFeedback + kFloor;
            place = place + 1 == line.size() ? 0 : place + 1;
        }
    }
    for (const float seconds : kSmearSeconds) {
        Samples line(ToSamples(seconds));
        std::size_t place = 0;
        for (float& sample : wet) {
            const float delayed = line[place];
            line[place] = sample + delayed * kSmear;
            // Uses the value just stored, not the incoming sample. That makes the stage all-pass:
            // it spreads sound in time but leaves the strength of each frequency alone.
            sample = delayed - line[place] * kSmear;
            place = place + 1 == line.size() ? 0 : place + 1;
        }
    }
    return wet;
}

void Scale(Samples& samples, float factor) {
    for (float& sample : samples)
        sample *= factor;
}

void FadeEnd(Samples& samples) {
    const std::size_t length = std::min(ToSamples(kEndFadeSeconds), samples.size());
    // Counts back from the end, so the very last sample becomes 0. A sound shorter than the fade
    // is faded over its whole length.
    for (std::size_t left = 0; left < length; ++left)
        samples[samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(length);
}

} // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    Samples mix(ToSamples(recipe.seconds));
    for (const SoundLayer& layer : recipe.layers)
        MixLayer(mix, layer, recipe.loops);
    if (recipe.reverb > 0) {
        Samples wet = Reverberate(mix);
        Scale(wet, recipe.reverb);
        MixIn(mix, wet, 0, recipe.loops);
    }
    // A loop is left alone, since a fade would be heard as a dip at each seam.
    if (!recipe.loops)
        FadeEnd(mix);

    // Measured after the reverb and the fade, so the finished sound reaches the peak exactly: a
    // loudest sample of 2 and a peak of 0.5 give a factor of 0.25. Silence is left as it is, which
    // avoids dividing by 0.
    const auto [lowest, highest] = std::ranges::minmax(mix);
    if (const float loudest = std::max(-lowest, highest); loudest > 0)
        Scale(mix, recipe.peak / loudest);
    return mix;
}

} // namespace Engine
