/*
 * Checks haptics, sounds and animations against the player's settings. Vibrations are read from
 * the list kept by the recording haptics service, and sounds from the state of their audio
 * sources. FeedbackManager is called directly for single and continuous vibrations, while a
 * FeedbackPlayer comes from an object template written to a temporary folder.
 */
#include "framework/core/feedback/feedback_manager.h"

#include "engine/audio/audio_source.h"
#include "framework/core/feedback/feedback_player.h"
#include "tests/framework/core/sound_world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace VornikStudio;
using Platform::HapticPreset;
using Platform::HapticPulse;

// A reward zone's farewell: a vibration, a sound and an animation.
std::filesystem::path WithFarewell(const Testing::TempFolder& folder) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before its folder is opened as content.
    std::ofstream(folder.Path() / "farewell.json") << R"({
        "name": "Farewell",
        "components": {
            "AudioSource": { "clip": "sounds/giftbox" },
            "FeedbackPlayer": { "haptics": ["Success"], "sounds": ["."] }
        }
    })";
    return folder.Path();
}

class FeedbackManagerTest : public testing::Test {
protected:
    // Returns the service's own list, not a copy, so each call also sees the pulses added since
    // the last one.
    const std::vector<HapticPulse>& Played() const { return Engine::Service<Platform::RecordedHaptics>().played; }

    // The order of these members matters: the folder must exist before the world that reads its
    // content, and the world before the manager created in it.
    Testing::TempFolder extra;
    Testing::SoundWorld run{{WithFarewell(extra)}};
    Testing::TestWorld& world = run.world;
    PersistManager* settings = run.settings;
    FeedbackManager* feedback = &Engine::Object::Create("FeedbackManager").Add<FeedbackManager>();
};

TEST_F(FeedbackManagerTest, TypesPlayTheirPresetsAndNonePlaysNothing) {
    feedback->GenerateHaptic(HapticType::GrassCut);
    feedback->GenerateHaptic(HapticType::SoftImpact);
    feedback->GenerateHaptic(HapticType::None);
    feedback->GenerateHaptic(0.1f, 0.1f);
    // Four calls but three pulses, because None adds nothing. The assertion ends the test early,
    // so the indexing below stays within the list.
    ASSERT_EQ(Played().size(), 3u);
    EXPECT_EQ(Played()[0], Platform::PulseOf(HapticPreset::Selection)) << "a grass cut feels like a selection";
    EXPECT_EQ(Played()[1], Platform::PulseOf(HapticPreset::SoftImpact));
    EXPECT_EQ(Played()[2].amplitude, 0.1f);
}

TEST_F(FeedbackManagerTest, WithHapticsOffNothingVibrates) {
    settings->SetHapticsEnabled(false);
    feedback->GenerateHaptic(HapticType::Success);
    feedback->GenerateHaptic(HapticPreset::HeavyImpact);
    feedback->GenerateHaptic(0.5f, 0.5f);
    feedback->SetContinuousHaptic(true, 0.5f, 0.5f);
    // With the switch off the vibration is not even started, rather than started and kept silent.
    EXPECT_FALSE(feedback->IsContinuousHapticActive());
    world.Step(30);
    EXPECT_TRUE(Played().empty());
}

TEST_F(FeedbackManagerTest, TheContinuousVibrationPulsesEveryQuarterSecondAndStartsOnce) {
    feedback->SetContinuousHaptic(true, 0.4f, 0.2f);
    feedback->SetContinuousHaptic(true, 0.9f, 0.9f);
    world.Step(60);
    // The first pulse comes at once, then one every 0.25 s. Sixty frames are a second, so there
    // are four pulses, or five if the last falls just inside the final frame.
    EXPECT_GE(Played().size(), 4u);
    EXPECT_LE(Played().size(), 5u);
    for (const HapticPulse& pulse : Played())
        EXPECT_EQ(pulse, (HapticPulse{0.4f, 0.2f, 0.25f})) << "the second call's settings are ignored";

    feedback->SetContinuousHaptic(false);
    // Counted after the stop, so that a single further pulse in the next second would fail the
    // test.
    const std::size_t pulses = Played().size();
    world.Step(60);
    EXPECT_EQ(Played().size(), pulses);
}

TEST_F(FeedbackManagerTest, SwitchingHapticsOffEndsTheVibrationAtItsNextPulse) {
    feedback->SetContinuousHaptic(true, 0.4f, 0.2f);
    settings->SetHapticsEnabled(false);
    world.Step(60);
    // The one pulse is that played at the start, before the switch went off; the next one due
    // finds haptics off and ends the loop.
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(FeedbackManagerTest, TheClickAndAFeedbackPlayerHonourTheSwitches) {
    SoundManager& sounds = *SoundManager::Instance();
    feedback->PlaySound();
    EXPECT_TRUE(sounds.GetAudioSource("click")->IsPlaying());

    Engine::Object& farewell = Engine::LoadAsset<Engine::ObjectTemplate>("farewell").Instantiate();
    int animations = 0;
    FeedbackPlayer& player = farewell.Require<FeedbackPlayer>();
    player.onPlay.Subscribe(&player, [&] { ++animations; });
    settings->SetHapticsEnabled(false);
    // With haptics off the sound still plays and onPlay is still raised: each switch holds back
    // only its own kind of feedback.
    player.PlayEnabledFeedbacks();
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(farewell.Require<Engine::AudioSource>().IsPlaying());
    EXPECT_EQ(animations, 1);

    settings->SetHapticsEnabled(true);
    settings->SetSoundsEnabled(false);
    // The sound of the first round may still be playing, which would hide whether the second round
    // started it again.
    farewell.Require<Engine::AudioSource>().Stop();
    player.PlayEnabledFeedbacks();
    EXPECT_EQ(Played(), (std::vector<HapticPulse>{Platform::PulseOf(HapticPreset::Success)}));
    EXPECT_FALSE(farewell.Require<Engine::AudioSource>().IsPlaying());
    EXPECT_EQ(animations, 2);
}

} // namespace
