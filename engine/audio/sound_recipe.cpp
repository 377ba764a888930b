/*
 * Reads recipes through Fields, from the recipe down to its layers and their filters, and reports
 * values out of range with Fail. Note lines are parsed into a Score on reading, so the synthesiser
 * works with frequencies and step counts instead of text.
 */
#include "engine/audio/sound_recipe.h"

#include "engine/content/fields.h"

#include <charconv>
#include <sstream>

namespace Engine {
namespace {

constexpr float kLongestSeconds = 180;
constexpr float kHighestHertz = 16000;

std::optional<float> ParsePitch(std::string_view word) {
    float hertz = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), hertz);
    // A word that is wholly a number is settled here; out of range, it is not tried as a note
    // name.
    if (error == std::errc() && end == word.end())
        return hertz > 0 && hertz <= kHighestHertz ? std::optional(hertz) : std::nullopt;

    // A letter's position is its distance in semitones above C; the gaps are the notes that need
    // an accidental.
    constexpr std::string_view kOctave = "C D EF G A B";
    if (word.size() < 2 || word.size() > 3 || word.back() < '0' || word.back() > '8')
        return std::nullopt;
    const std::size_t letter = kOctave.find(word.front());
    const int accidental = word.size() == 2 ? 0 : word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    if (letter == std::string_view::npos || (word.size() == 3 && accidental == 0))
        return std::nullopt;
    // A is at position 9 and octave 4 is the reference, so A4 gives 0. "Bb3" gives 11 - 9 - 1 - 12
    // = -11, about 233 hertz.
    const int fromConcertA = static_cast<int>(letter) - 9 + accidental + 12 * (word.back() - '4');
    return 440 * std::exp2(static_cast<float>(fromConcertA) / 12);
}

} // namespace

// Carries on from the current step count, so lines appended in turn follow each other in time.
std::optional<std::string> Score::Append(const std::string& line) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        if (word == "-") {
            // Lengthens the notes that end exactly at this step, which covers a whole chord. In
            // "C4 - E4", C4 starts at 0 with 1 step, so at step 1 it grows to 2. After a rest
            // nothing matches, and the step stays silent.
            for (Note& note : notes)
                note.steps += note.firstStep + note.steps == steps;
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                const std::optional<float> hertz = ParsePitch(name);
                if (!hertz)
                    return word;
                // The step count moves on only after the whole word, so the notes of a chord start
                // together.
                notes.push_back({*hertz, steps, 1});
            }
        }
        ++steps;
    }
    return std::nullopt;
}

void SoundFilter::Describe(Fields& fields) {
    fields("pass", pass).Required("hertz", hertz)("resonance", resonance);
    const auto isAudible = [](float value) { return value > 0 && value <= kHighestHertz; };
    if (resonance <= 0 || !std::ranges::all_of(hertz, isAudible))
        fields.Fail("\"resonance\" must be above 0, and \"hertz\" from 1 to 16000");
}

void SoundLayer::Describe(Fields& fields) {
    fields("wave", wave)("overtones", overtones)("level", level).Required("notes", notes);
    fields("at", atSeconds)("step", stepSeconds)("repeat", repeat);
    fields("attack", attackSeconds)("decay", decaySeconds)("release", releaseSeconds);
    fields("glide", glideSemitones)("vibrato", vibrato)("tremolo", tremolo)("filter", filter);
    if (!fields.IsReading())
        return;

    // The synthesiser divides by the attack, the release and the held time, which is a multiple of
    // the step, so none of them may be 0.
    if (std::min({stepSeconds, attackSeconds, releaseSeconds}) <= 0 || std::min(atSeconds, decaySeconds) < 0)
        fields.Fail("\"step\", \"attack\" and \"release\" must be above 0, \"at\" and \"decay\" at least 0");
    // Append adds to what is there, so reading a second time would otherwise play the tune twice
    // over.
    score = {};
    for (const std::string& line : notes)
        if (const std::optional<std::string> word = score.Append(line))
            fields.Fail(fmt::format("\"{}\" in \"notes\" is not a note", *word));
}

void SoundRecipe::Describe(Fields& fields) {
    fields.Required("seconds", seconds)("loops", loops)("peak", peak)("reverb", reverb).Required("layers", layers);
    // The lower bound also keeps the mix from being empty, which the synthesiser needs when it
    // wraps a loop.
    if (seconds < 0.01f || seconds > kLongestSeconds)
        fields.Fail(fmt::format("\"seconds\" must be from 0.01 to {}", kLongestSeconds));
    if (peak <= 0 || peak >= 1)
        fields.Fail("\"peak\" must lie between 0 and 1");
}

} // namespace Engine
