/*
 * Checks when routines resume, how they nest and fail, and what ends them. After makes a routine
 * that waits once and then leaves a number in `m_marks`, so the order of the numbers is the order
 * of waking. The routines run on `m_host`, and its deactivation or destruction ends them. The last
 * test turns to the clock they wait on.
 */
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_host = SceneObject::Create("Host").GetTransform();
    }

    Routine After(Wait wait, int mark) {
        co_await wait;
        m_marks.push_back(mark);
    }

    Ref<Component> m_host;
    std::vector<int> m_marks;
};

TEST_F(RoutineTest, WaitsEndOnTheirFrameInTheOrderTheyWereMade) {
    m_host->StartRoutine(After(Seconds(0.1f), 1));
    // Five frames fall short of 0.1 seconds and the sixth reaches it, so all three waits end in
    // the same step. They then wake in the order they were started, whatever their kind.
    Step(5);
    m_host->StartRoutine(After(RealSeconds(0), 2));
    m_host->StartRoutine(After(NextFrame(), 3));
    // A wait of 0 seconds still lasts until the next frame.
    EXPECT_TRUE(m_marks.empty());
    Step();
    EXPECT_THAT(m_marks, ElementsAre(1, 2, 3));
}

TEST_F(RoutineTest, OnlyScaledWaitsFreezeAtTimeScaleZero) {
    Time::SetScale(0);
    m_host->StartRoutine(After(Seconds(0.1), 1));
    m_host->StartRoutine(After(NextPhysicsStep(), 2));
    m_host->StartRoutine(After(RealSeconds(0.1), 3));
    // This lambda is gone once the call returns, so the routine gets the vector as a parameter,
    // not as a capture.
    m_host->StartRoutine([](std::vector<int>& marks) -> Routine {
        co_await Until([&] { return !marks.empty(); });
        marks.push_back(4);
    }(m_marks));
    StepSeconds(1);
    // Neither 1 nor 2 appears: with the time scale at 0, no scaled second and no physics step
    // passes. The condition is still polled each frame and sees the 3.
    EXPECT_THAT(m_marks, ElementsAre(3, 4));
}

TEST_F(RoutineTest, ARoutineCanAwaitAnotherAndCatchesWhatItThrows) {
    const auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("Spilt milk");
    };
    // Waits for a routine that it starts itself, then for one that already runs on its own, then
    // for one that throws.
    const auto outer = [](Routine first, RoutineHandle second, Routine third, std::vector<int>& marks) -> Routine {
        co_await first;
        co_await second;
        marks.push_back(3);
        co_await third;
        marks.push_back(4);
    };
    const RoutineHandle started = m_host->StartRoutine(After(Seconds(0.5), 2));
    const RoutineHandle handle = m_host->StartRoutine(outer(After(NextFrame(), 1), started, failing(), m_marks));
    StepSeconds(1);
    // The exception ends the outer routine too, so there is no 4.
    EXPECT_THAT(m_marks, ElementsAre(1, 2, 3));
    EXPECT_EQ(TakeErrors("Spilt milk [Host"), 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineStoppedFromInsideRunsToItsNextWait) {
    RoutineHandle handle;
    // The stopper that deactivates the object has to be the last, because an inactive object
    // starts no more routines, as the end of the test checks.
    const std::function<void()> stoppers[] = {
        [&] { handle.Stop(); },
        [&] { m_host->StopAllRoutines(); },
        [&] { m_host->SetObjectActive(false); },
    };
    const auto inner = [](std::function<void()> stop, std::vector<int>& marks) -> Routine {
        // Lives in the coroutine's frame. Reading it after `stop()` shows that the frame isn't
        // freed while its code is still running.
        const std::vector<int> local{1};
        co_await NextFrame();
        stop();
        marks.push_back(local.front());
        // The condition is true already, but a stopped routine never comes back from a wait, so no
        // 2 is recorded.
        co_await Until([] { return true; });
        marks.push_back(2);
    };
    for (const auto& stop : stoppers) {
        // Wraps the routine in another, so that the stop arrives from a nested one. The handle is
        // set before the first wait ends and is therefore valid when a stopper uses it.
        handle = m_host->StartRoutine([](Routine routine) -> Routine { co_await routine; }(inner(stop, m_marks)));
        Step(3);
    }
    EXPECT_THAT(m_marks, ElementsAre(1, 1, 1));
    EXPECT_FALSE(m_host->StartRoutine(After(NextFrame(), 9)).IsRunning());
}

TEST_F(RoutineTest, EverythingEndsWithItsOwner) {
    Event<> event;
    const auto mark = [this] { m_marks.push_back(0); };
    event.Add(m_host, mark);
    const RoutineHandle routine = m_host->StartRoutine(After(Seconds(0.2), 1));
    // The callback has no owner of its own, so it can only stay silent because the tween ends with
    // its target.
    const Tween tween = Tween::Move(m_host->GetTransform(), kUp, 0.2f).OnComplete(Callback<>::Unowned(mark));
    Tween::DelayedCall(m_host, 0.2f, mark);
    const Callback<> callback{m_host, mark};

    m_host->DestroyObject();
    StepSeconds(1);
    // Calling, stopping or completing what has lost its owner does nothing.
    event();
    callback();
    routine.Stop();
    tween.Complete();
    EXPECT_TRUE(m_marks.empty());
    EXPECT_FALSE(routine.IsRunning() || tween.IsPlaying() || event.HasListeners() || callback);
}

TEST_F(RoutineTest, AStallOrPauseIsNotOneHugeFrame) {
    // Thirty frames at a cap of 30 make one second.
    Time::SetFrameCap(30);
    Step(30);
    EXPECT_NEAR(Time::Now(), 1, 1e-5);

    m_engine->SetPaused(true);
    StepSeconds(60);
    m_engine->SetPaused(false);
    Step();
    // The minute spent paused adds at most one longest frame to game time, while the time since
    // launch counts it in full. Paused steps don't count as frames either, which leaves 30 + 1.
    EXPECT_NEAR(Time::Now(), 1 + Time::kMaxDelta, 1e-5);
    EXPECT_NEAR(Time::SinceLaunch(), 61, 0.1);
    EXPECT_EQ(Time::FrameCount(), 31);
}

} // namespace
} // namespace Zorvik
