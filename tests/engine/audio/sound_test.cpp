/*
 * Loads each recipe in the shipped sounds folder through the asset system and parses the same file
 * a second time as plain JSON. The second reading gives the peak that the synthesised samples are
 * measured against.
 */
#include "engine/audio/sound.h"
#include "engine/content/content.h"
#include "platform/json.h"
#include "platform/speaker.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Engine;

// Every recipe that ships becomes a clean sound of its length, as loud as it asks to be.
TEST(SoundTest, EveryShippedRecipeSynthesisesToItsLengthAndPeak) {
    Testing::TestWorld run;
    run.types.Add<Sound>();
    const std::filesystem::path content = std::filesystem::path(MELVRA_SOURCE_FOLDER) / "content";
    Shared<Content>().Open(run.types, {content});

    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(content / "sounds")) {
        const std::string path = "sounds/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        const Platform::Json recipe = Platform::Json::parse(std::ifstream(entry.path()), nullptr, true, true);
        Sound& sound = LoadAsset<Sound>(path);
        const std::vector<float>& samples = *sound.Samples();

        EXPECT_NEAR(static_cast<float>(samples.size()) / Platform::kSamplesPerSecond, sound.Seconds(), 0.001f);
        float loudest = 0;
        for (const float sample : samples) {
            // A NaN compares false with everything, so std::max below would pass over it and leave
            // the peak looking right.
            ASSERT_TRUE(std::isfinite(sample));
            loudest = std::max(loudest, std::abs(sample));
        }
        // A recipe that names no peak is held to 0.5.
        EXPECT_NEAR(loudest, recipe.value("peak", 0.5f), 0.001f);
        ++count;
    }
    // Without a lower bound, an empty folder would pass with nothing checked.
    EXPECT_GE(count, 22) << "the sounds that the game plays by name";
}

} // namespace
