/*
 * Checks the shipped sound manager together with its real clips: that the named sounds exist and
 * keep to limits of loudness and length, and that one-shots, loops and ambient music start and
 * stop as asked. A SoundWorld builds the manager and the player's settings from the game's own
 * content, so a changed clip can fail these tests as well as changed code. Playback is judged by
 * the state of the audio sources.
 */
#include "framework/core/feedback/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "tests/framework/core/sound_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

// The names that the game's code plays, and whether each is a loop.
const std::vector<std::pair<std::string, bool>> kNamedSounds = {
    {"click", false},
    {"drop_zone_opening", false},
    {"drop_cash", true},
    {"register_cash", false},
    {"tree-hit", false},
    {"hopping", false},
    {"honk", false},
    {"giftbox", false},
    {"trash", false},
    {"upgrade", false},
    {"level-up", false},
    {"level_environment_change", false},
    {"claim_subscription_prize", false},
    {"page", false},
    {"diamond-spend", false},
    {"scrollRectButton", false},
    {"sceneChange", false},
    {"teleportationSound", false},
    {"kick", false},
    {"chicken", false},
    {"spray", true},
    {"vacuum", true},
};

// Returns the peak, the largest distance of a sample from zero in either direction; a clip without
// samples gives 0.
float Loudest(Engine::Sound& sound) {
    float loudest = 0;
    for (const float sample : *sound.Samples())
        loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

class SoundManagerTest : public testing::Test {
protected:
    // Dereferences the lookup, so it is only for names known to exist. An unknown name has to be
    // checked through GetAudioSource.
    Engine::AudioSource& Source(std::string_view name) const { return *sounds->GetAudioSource(name); }
    // The music plays through an audio source on the manager's own object, apart from the sources
    // fetched by name.
    Engine::AudioSource& Ambient() const { return sounds->GetObject().Require<Engine::AudioSource>(); }

    // Declared first because the two pointers below are copied from it and point into its world.
    Testing::SoundWorld run;
    PersistManager* settings = run.settings;
    SoundManager* sounds = run.sounds;
};

TEST_F(SoundManagerTest, EveryNamedSoundIsThereAndSoftAndShort) {
    for (const auto& [name, isLoop] : kNamedSounds) {
        SCOPED_TRACE(name);
        // Stops the test when a name is missing, before Source would dereference nothing.
        ASSERT_TRUE(sounds->GetAudioSource(name));
        Engine::Sound& clip = *Source(name).clip;
        EXPECT_LE(Loudest(clip), isLoop ? 0.3f : 0.5f) << "leaves room for the music and for one-shots that overlap";
        EXPECT_LE(clip.Seconds(), 2.0f);
    }
}

TEST_F(SoundManagerTest, EveryLandHasQuietMusicOfItsOwn) {
    // Holds clip addresses, so two lands sharing one tune would leave fewer than three entries.
    std::set<const Engine::Sound*> tunes;
    for (const GameScenes land : {GameScenes::MelvraLand, GameScenes::PlommiLand, GameScenes::CrundaLand}) {
        SCOPED_TRACE(NameOf(land));
        sounds->PlayAmbientMusic(land);
        ASSERT_TRUE(Ambient().clip);
        EXPECT_TRUE(Ambient().IsPlaying());
        EXPECT_TRUE(Ambient().loop);
        tunes.insert(Ambient().clip.Get());
        EXPECT_LE(Loudest(*Ambient().clip), 0.3f);
    }
    EXPECT_EQ(tunes.size(), 3u);

    sounds->PlayAmbientMusic(GameScenes::Null);
    EXPECT_FALSE(Ambient().clip) << "a scene without music plays silence";
}

TEST_F(SoundManagerTest, OneShotsOfOneNameLayerAndUnknownNamesPlayNothing) {
    sounds->PlaySound("tree-hit", 0.6f);
    sounds->PlaySound("tree-hit");
    // The second call must add a voice beside the first instead of restarting it.
    EXPECT_EQ(Source("tree-hit").VoiceCount(), 2);
    sounds->PlaySound("no-such-sound");
    EXPECT_FALSE(sounds->GetAudioSource("no-such-sound"));
}

TEST_F(SoundManagerTest, ALoopTakesItsVolumeOnlyWhenItEntersTheList) {
    Engine::AudioSource& cash = Source("drop_cash");
    sounds->PlaySoundLoop(cash, 0.5f);
    sounds->PlaySoundLoop(cash, 0.9f);
    EXPECT_EQ(cash.volume, 0.5f) << "already playing: nothing changes";
    EXPECT_TRUE(cash.loop);

    sounds->StopSoundLoop(cash);
    EXPECT_FALSE(cash.IsPlaying());
    EXPECT_FALSE(cash.loop);
    // Stopping took the loop off the list, so this counts as a new entry and the new volume is
    // taken.
    sounds->PlaySoundLoop(cash, 0.7f);
    EXPECT_EQ(cash.volume, 0.7f);

    sounds->PlayAmbientMusic(GameScenes::MelvraLand);
    sounds->StopAllLoops();
    EXPECT_FALSE(cash.IsPlaying());
    EXPECT_FALSE(Ambient().IsPlaying());
    EXPECT_TRUE(cash.loop) << "stopped, but still set to loop";
    // The loop flag is still true here, yet the volume changes: being on the list decides, not the
    // flag.
    sounds->PlaySoundLoop(cash, 0.3f);
    EXPECT_EQ(cash.volume, 0.3f);
}

TEST_F(SoundManagerTest, WithSoundOffNothingStartsButWhatPlaysGoesOn) {
    Engine::AudioSource& vacuum = Source("vacuum");
    sounds->PlaySoundLoop(vacuum, 1);
    // The vacuum is started before the switch; everything after it must stay silent, whether
    // played by name, by source, as a loop or as music.
    settings->SetSoundsEnabled(false);

    sounds->PlaySound("click");
    sounds->PlaySoundLoop(Source("spray"), 1);
    sounds->PlayAmbientMusic(GameScenes::MelvraLand);
    sounds->PlaySound(Source("upgrade"));
    EXPECT_FALSE(Source("click").IsPlaying());
    EXPECT_FALSE(Source("spray").IsPlaying());
    EXPECT_FALSE(Source("upgrade").IsPlaying());
    EXPECT_FALSE(Ambient().IsPlaying());
    EXPECT_TRUE(vacuum.IsPlaying());
}

} // namespace
