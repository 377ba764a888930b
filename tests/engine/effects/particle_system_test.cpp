/*
 * Runs one particle system through its life in a stepped world: starting on enable, dying out,
 * being stopped, cleared and hidden. The checks count the living particles after a known number of
 * steps, 60 to a second, so the counts follow from the fixture's burst, rate and life.
 */
#include "engine/effects/particle_system.h"
#include "engine/scene/object.h"
#include "tests/support/field_setter.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

// Collect is static and takes no system, so the counts are right while the fixture's system is the
// sole one.
std::vector<Particle> Living() {
    std::vector<Particle> particles;
    ParticleSystem::Collect(particles);
    return particles;
}

// A burst of 10 and a flow of 30 a second for one second, each particle living exactly a second.
class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() {
        Object& object = Object::Create("Fountain");
        // The object stays inactive while its fields are set; switching it on afterwards starts
        // the effect with those values.
        object.SetActive(false);
        object.SetPosition({0, 0, 50});
        system = &object.Add<ParticleSystem>();
        Testing::SetFields(*system, {{"burst", 10}, {"rate", 30}, {"life", 1}, {"playOnEnable", 1}});
        object.SetActive(true);
    }

    Testing::TestWorld run;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, ABurstAndAFlowLiveTheirTimeWhereTheyWereBorn) {
    EXPECT_TRUE(system->IsPlaying()) << "about to play at the end of the frame";
    run.Step();
    std::vector<Particle> particles = Living();
    EXPECT_GE(particles.size(), 10u);
    // One step lets the flow add half a particle on average (30 / 60), so at most one joins the
    // burst.
    EXPECT_LE(particles.size(), 11u);
    for (const Particle& particle : particles)
        EXPECT_LT(glm::distance(particle.position, Vec3(0, 0, 50)), 3) << "near the emitter";

    run.Step(90); // The burst has died, and the flow ended half a second ago: half of it is left.
    EXPECT_NEAR(static_cast<float>(Living().size()), 15, 2);
    run.Step(60);
    EXPECT_TRUE(Living().empty());
    EXPECT_FALSE(system->IsPlaying());

    system->Play();
    run.Step();
    system->Stop();
    EXPECT_TRUE(system->IsPlaying()) << "what is in the air lives on";
    // About half a second in, the burst is still within its life of one second; the 40 steps
    // further down take it past that.
    run.Step(30);
    EXPECT_GE(Living().size(), 10u) << "the burst, and no more";
    EXPECT_LE(Living().size(), 11u);
    run.Step(40);
    EXPECT_FALSE(system->IsPlaying());

    system->Play();
    run.Step();
    EXPECT_FALSE(Living().empty());
    system->Clear();
    EXPECT_TRUE(Living().empty());
    system->Play();
    system->GetObject().SetActive(false);
    EXPECT_TRUE(Living().empty()) << "a hidden effect shows nothing";
    EXPECT_FALSE(system->IsPlaying());
}

} // namespace
