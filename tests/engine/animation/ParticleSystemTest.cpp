/*
 * Spawns particle systems from JSON, runs simulated frames and compares the live particles or
 * drawn quads with numbers worked out from that JSON. Within a test each check builds on the state
 * that the earlier runs left.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/graphics/DrawList.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ParticleSystemTest = EngineTest;

// In 1.55 s the rate gives 15 particles and the burst of 5 fires in two loops, so 15 + 10 = 25.
// Lifetimes of 50 s or more keep any from dying meanwhile.
TEST_F(ParticleSystemTest, EmitsByRateAndBurstUpToItsLimit) {
    const auto system = Spawn(R"({"components": [{"kind": "ParticleSystem", "loop": true, "rate": 10,
        "bursts": [[0, 1]], "lifetime": [50, 60], "maxParticles": 40}]})")
                            ->GetComponent<ParticleSystem>();
    system->SetBurstCount(0, 5);
    RunFor(1.55);
    EXPECT_EQ(system->particleCount(), 25);
    system->setEmissionEnabled(false);
    RunFor(1);
    EXPECT_EQ(system->particleCount(), 25);
    system->setEmissionEnabled(true);
    RunFor(5);
    EXPECT_EQ(system->particleCount(), 40);
    EXPECT_EQ(system->startLifetime().largest(), 60);
}

TEST_F(ParticleSystemTest, AStepOfCountlessLoopsRunsOnlyTheLastOfThem) {
    // A prewarmed system steps through its whole lifetime, here some 10^32 loops of its duration.
    const auto system = Spawn(R"({"components": [{"kind": "ParticleSystem", "loop": true, "prewarm": true,
        "duration": 0.01, "bursts": [[0, 1]], "lifetime": 1e30, "maxParticles": 5000}]})")
                            ->GetComponent<ParticleSystem>();
    // Each loop bursts one particle, so the last 5000 loops alone fill the system.
    EXPECT_EQ(system->particleCount(), 5000);

    const auto unwarmed = Spawn(R"({"components": [{"kind": "ParticleSystem", "loop": true, "duration": 0.01,
        "bursts": [[0, 1]], "lifetime": 1e30, "maxParticles": 5000}]})")
                              ->GetComponent<ParticleSystem>();
    RunFor(0.5);
    EXPECT_NEAR(unwarmed->particleCount(), 50, 1) << "a frame's few loops all run";
}

TEST_F(ParticleSystemTest, ResumingEverySystemDoesNotFireASpentOneAgain) {
    const auto effect = Spawn(R"({"components": [{"kind": "ParticleSystem", "bursts": [[0, 3]], "lifetime": 2}],
        "children": [{"name": "Sparks", "components": [{"kind": "ParticleSystem", "bursts": [[0, 4]], "lifetime": 0.1}]}]})");
    const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
    // At 1.5 s the parent's particles still have 0.5 s to live, while the child's are dead and its
    // single burst is spent.
    RunFor(1.5);
    systems[0]->Pause();
    RunFor(5);
    for (const auto& system : systems)
        system->Play();
    RunFrames();
    EXPECT_EQ(systems[0]->particleCount(), 3);
    EXPECT_EQ(systems[1]->particleCount(), 0);

    systems[1]->Play();
    RunFrames();
    EXPECT_EQ(systems[1]->particleCount(), 4);
}

// Bar lies at 55 * 2 = 110 in the world. The particles cover 10 units or more in a frame, so a
// check of where each frame ends could step over the radius of 1.
TEST_F(ParticleSystemTest, AFastParticleDiesOnPassingItsDestination) {
    const auto system = Spawn(R"({"position": [0, 100], "scale": 2, "children": [{"name": "Bar", "position": [55, 0]}],
        "components": [{"kind": "ParticleSystem", "bursts": [[0, 2]], "lifetime": 9, "speed": 1000, "direction": 0,
        "spread": 0, "worldSpace": true, "destination": "Bar", "arrivalRadius": 1}]})")
                            ->GetComponent<ParticleSystem>();
    RunFrames();
    // Turned aside, this one climbs 1 unit a second, which is 0.1 in ten frames of 0.01 s.
    system->particles()[0].velocity = {0, 1};
    RunFrames(10);
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_NEAR(system->particles()[0].position.y, 100.1f, 1e-3);
}

TEST_F(ParticleSystemTest, ACopyDrawsWithItsCurveAndGradient) {
    const auto original = Spawn(R"({"components": [{"kind": "ParticleSystem", "bursts": [[0, 1]], "size": 8,
        "sizeOverLifetime": "outQuad", "colorOverLifetime": [[0, "#ff0000"], [1, "#0000ff00"]]}]})");
    const auto copy = GameObject::Instantiate(*original);
    // After a first frame that starts it, 50 more bring the particle to half its life, where
    // outQuad gives 0.75 and 8 * 0.75 = 6.
    RunFrames(51);
    DrawList list;
    list.Reset({100, 100});
    list.BeginView({}, RenderTarget::Screen, {});
    copy->GetComponent<ParticleSystem>()->Draw(list, {}, {});
    ASSERT_EQ(list.quads().size(), 1u);
    EXPECT_NEAR(list.quads()[0].toScreen.xAxis.x, 6, 1e-2);
    EXPECT_NEAR(list.quads()[0].paint.color.b, 0.5, 1e-2);
    EXPECT_NEAR(list.quads()[0].paint.color.a, 0.5, 1e-2);
}

} // namespace
} // namespace Engine
