// What a sound file says: layers, each one instrument playing a line of notes. docs/sounds.md explains every field.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/math/vectors.h"

#include <optional>
#include <string>

namespace Engine {

class Fields;

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
ENGINE_ENUM_NAMES(Waveform, Sine, Triangle, Square, Saw, Noise)

enum class FilterPass { Low, Band, High };
ENGINE_ENUM_NAMES(FilterPass, Low, Band, High)

struct SoundFilter {
    FilterPass pass = FilterPass::Low;
    std::vector<float> hertz; // Spread evenly over each note.
    float resonance = 0.7f;

    void Describe(Fields& fields);
};

struct Score {
    struct Note {
        float hertz;
        int firstStep;
        int steps;
    };

    std::vector<Note> notes;
    int steps = 0;

    // "C4 - E4+G4 . | 220": a name or a frequency, '+' for a chord, '-' to hold, '.' to rest; '|' is for the eye.
    // Returns the first word that is none of these.
    std::optional<std::string> Append(const std::string& line);
};

struct SoundLayer {
    Waveform wave = Waveform::Sine;
    std::vector<Vec3> overtones; // Frequency ratio, level, seconds to die away (0: never).
    float level = 1;

    std::vector<std::string> notes;
    float atSeconds = 0;
    float stepSeconds = 0.1f;
    int repeat = 1;

    float attackSeconds = 0.004f;
    float decaySeconds = 0; // To about a third; 0 sustains.
    float releaseSeconds = 0.03f;
    std::vector<float> glideSemitones; // Spread evenly over each note.
    Vec2 vibrato{0};                   // Hertz, semitones.
    Vec2 tremolo{0};                   // Hertz, depth from 0 to 1.
    std::optional<SoundFilter> filter;

    Score score; // `notes`, parsed.

    void Describe(Fields& fields);
};

struct SoundRecipe {
    float seconds = 1;
    bool loops = false;
    float peak = 0.5f;
    float reverb = 0;
    std::vector<SoundLayer> layers;

    void Describe(Fields& fields);
};

} // namespace Engine
