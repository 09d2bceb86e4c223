/*
 * Plays particle effects in the world and on a canvas and checks how many particles live, where
 * they are and when they end. SpawnCoins builds a canvas effect that records a dot for each
 * finished particle and an exclamation mark after the last, so the string ".....!" proves five
 * arrivals and one closing report in the right order. The world tests look at the particles
 * themselves after a known number of frames.
 */
#include "engine/particles/CanvasParticles.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    /// Five coins that fly from the middle of the screen to a counter, with each report written to `m_reports`.
    Ref<CanvasParticles> SpawnCoins() {
        const Ref<CanvasParticles> coins = Spawn<CanvasParticles>(R"(
            rect: {}
            components: [Canvas]
            children:
              - {name: Counter, rect: {position: [300, 700]}}
              - name: Coins
                rect: {}
                active: false
                components:
                  - CanvasParticles: {count: 5, lifetime: [0.5, 1], speed: 200, attractor: $Counter}
        )");
        // The tests call this more than once, and reports of earlier coins must not be counted
        // again.
        m_reports.clear();
        coins->onParticleFinished.Add(coins, [this] { m_reports += '.'; });
        coins->onLastParticleFinished.Add(coins, [this] { m_reports += '!'; });
        return coins;
    }

    std::string m_reports;
};

TEST_F(ParticleSystemTest, ABurstAndARateAddUpAndFallUnderGravity) {
    const Ref<ParticleSystem> emitter = Spawn<ParticleSystem>(R"(
        position: [5, 0, 0]
        components: [{ParticleSystem: {count: 3, rate: 10.5, duration: 1, delay: 0.5, lifetime: 3, gravity: 2}}]
    )");
    emitter->Play();
    // At 60 frames a second this is just short of the delay of 0.5 s.
    Step(29);
    EXPECT_TRUE(emitter->particles().empty());
    Step(121);
    // The burst gives 3, and 10.5 per second for one second gives 10 whole particles.
    ASSERT_EQ(emitter->particles().size(), 13u);
    // Frame 150 is 2 s after the delay, so the first particle has fallen 2 * 2 * 2 / 2 = 4 m.
    EXPECT_LT(glm::distance(emitter->particles()[0].position, Vec3(5, -4, 0)), 0.1f);
    // Now 4.6 s have passed. The last particles appeared by 1.5 s and lived for 3 s.
    StepSeconds(2.1);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(ParticleSystemTest, StoppingTakesInChildrenAndEitherLetsFadeOrClears) {
    const Ref<ParticleSystem> parent = Spawn<ParticleSystem>(R"(
        components: [{ParticleSystem: {whenDone: Destroy}}]
        children: [{name: Smoke, components: [{ParticleSystem: {rate: 30, loop: true}}]}]
    )");
    const Ref<ParticleSystem> smoke = Find<ParticleSystem>("Smoke");
    // A system that has not played yet must not count as done, or whenDone would destroy it here.
    Step(5);
    parent->Play();
    StepSeconds(3);
    parent->Restart();
    EXPECT_TRUE(smoke->particles().empty());

    StepSeconds(2);
    parent->Stop();
    StepSeconds(0.5);
    // Half a second after the stop, only the smoke from the last half second before it is left: 30
    // * 0.5 = 15.
    EXPECT_NEAR(double(smoke->particles().size()), 15, 1);
    StepSeconds(0.6);
    // The parent has to wait for its child's smoke to fade before it is destroyed, and then the
    // reference turns false.
    EXPECT_FALSE(parent);
}

TEST_F(ParticleSystemTest, EffectsLeaveTheGamesChanceAlone) {
    const Ref<ParticleSystem> poof = Spawn<ParticleSystem>("base: effects/build_poof");
    Random::Seed(7);
    const float undisturbed = Random::Value();
    // The same seed again: if the effect drew from Random, the next value would differ from the
    // undisturbed one.
    Random::Seed(7);
    poof->Play();
    Step(10);
    EXPECT_EQ(Random::Value(), undisturbed);
}

TEST_F(ParticleSystemTest, CanvasParticlesLandOnTheirTargetInRealTimeEvenAfterItIsGone) {
    const Ref<CanvasParticles> coins = SpawnCoins();
    // Game time stands still, so the coins can only move by real time.
    Time::SetScale(0);
    coins->Play();
    Step(10);
    FindObject("Counter").Destroy();

    Vec2 lastSeen;
    ASSERT_TRUE(StepUntil([&] {
        // Kept from frame to frame, because the list is empty by the time the effect switches
        // itself off.
        if (!coins->particles().empty())
            lastSeen = coins->PositionOf(coins->particles()[0]);
        return !coins->GetObject().IsActive();
    }));
    EXPECT_LT(glm::distance(lastSeen, Vec2(300, 700)), 5);
    EXPECT_EQ(m_reports, ".....!");
}

TEST_F(ParticleSystemTest, EveryParticleArrivesExactlyOnceHoweverItsFlightEnds) {
    using Interruption = void (*)(CanvasParticles&);
    const Interruption interruptions[] = {
        [](CanvasParticles& coins) { coins.Stop(ParticleStop::Clear); },
        [](CanvasParticles& coins) { coins.SetObjectActive(false); },
        [](CanvasParticles& coins) { coins.GetObject().Parent()->Destroy(); },
    };
    for (const Interruption interrupt : interruptions) {
        // Before the first step, just after the start, and at 0.75 s, which lies between the
        // shortest and the longest lifetime, so some coins may have landed already.
        for (const int frames : {0, 1, 45}) {
            const Ref<CanvasParticles> coins = SpawnCoins();
            coins->Play();
            Step(frames);
            interrupt(*coins);
            // Longer than the longest lifetime of 1 s, so that a second report for the same coin
            // would show up.
            StepSeconds(1.5);
            EXPECT_EQ(m_reports, ".....!") << "after " << frames << " frames";
        }
    }

    SpawnCoins()->Play();
    Step(5);
    // The engine shuts down with the coins in flight. The reports belong to the test and can still
    // be read.
    Stop();
    EXPECT_EQ(m_reports, ".....!") << "on quitting";
}

} // namespace
} // namespace Zorvik
