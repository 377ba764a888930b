#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "platform/speaker.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

using namespace Engine;

// Remembers the voices that the mixer started, and how they are set. Unlike a device, it never ends one by itself.
class FakeSpeaker final : public Platform::Speaker {
public:
    Platform::VoiceId Play(const std::shared_ptr<const std::vector<float>>& samples,
                           const Platform::VoiceSettings& settings) override {
        EXPECT_FALSE(samples->empty());
        voices[++_last] = settings;
        return _last;
    }
    void Adjust(Platform::VoiceId voice, const Platform::VoiceSettings& settings) override {
        if (voices.contains(voice))
            voices[voice] = settings;
    }
    void Stop(Platform::VoiceId voice) override { voices.erase(voice); }
    void SetSuspended(bool) override {}

    std::map<Platform::VoiceId, Platform::VoiceSettings> voices;

private:
    Platform::VoiceId _last = Platform::kNoVoice;
};

class AudioSourceTest : public testing::TestWithParam<bool> {
protected:
    AudioSourceTest() {
        if (GetParam())
            speaker = &run.host.Provide<Platform::Speaker, FakeSpeaker>();
        std::filesystem::create_directories(folder.Path() / "sounds");
        std::ofstream(folder.Path() / "sounds/beep.json")
            << R"({ "type": "Sound", "seconds": 0.5, "layers": [{ "notes": ["C5"], "step": 0.5 }] })";
        run.types.Add<Sound>();
        Shared<Content>().Open(run.types, {folder.Path()});
        beep = &LoadAsset<Sound>("sounds/beep");
        source = &Object::Create("Source").Add<AudioSource>();
    }

    Testing::TempFolder folder;
    Testing::TestWorld run;
    FakeSpeaker* speaker = nullptr;
    Sound* beep = nullptr;
    AudioSource* source = nullptr;
};

// What plays follows the frame clock, so a run with no sound device reads the same as one with a device.
TEST_P(AudioSourceTest, OneShotsLayerOverTheClipAndPitchShortensThem) {
    source->clip = *beep;
    source->pitch = 2;
    source->Play();
    source->Play(); // A clip starts again rather than doubling.
    source->PlayOneShot(*beep);
    source->PlayOneShot(*beep, 0.5f);
    EXPECT_EQ(source->VoiceCount(), 3);
    if (speaker) {
        ASSERT_EQ(speaker->voices.size(), 3u);
        EXPECT_EQ(speaker->voices.begin()->second.pitch, 2);
        EXPECT_EQ(speaker->voices.rbegin()->second.gain, 0.5f);
    }

    source->volume = 0.4f;
    run.Step();
    if (speaker)
        EXPECT_FLOAT_EQ(speaker->voices.rbegin()->second.gain, 0.2f) << "the change reaches what is playing";
    run.Step(15); // A quarter of a second, at twice the speed, is the whole beep.
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    const Platform::VoiceId loop = speaker ? speaker->voices.rbegin()->first : Platform::kNoVoice;
    run.Step(60);
    EXPECT_EQ(source->VoiceCount(), 1) << "a loop goes on";
    source->GetObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    if (speaker)
        EXPECT_FALSE(speaker->voices.contains(loop)) << "and stopped on the device";
    source->PlayOneShot(*beep);
    EXPECT_FALSE(source->IsPlaying()) << "an inactive source is silent";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioSourceTest, testing::Bool());

} // namespace
