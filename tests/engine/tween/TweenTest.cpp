/*
 * Plays tweens on one float and one transform and checks values, callbacks and endings at chosen
 * times. To makes a linear tween of `m_value`, so its expected values can be worked out by hand.
 * Mark makes a callback that adds a letter to `m_marks`, so the string shows which callbacks ran
 * and in what order. Tweens and callbacks alike belong to `m_target`.
 */
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_target = SceneObject::Create("Target").GetTransform();
    }

    Tween To(float end, float duration) {
        return Tween::Member(m_target, m_value, end, duration).SetEase(Ease::Linear);
    }
    Callback<> Mark(char mark) {
        return {m_target, [this, mark] { m_marks += mark; }};
    }

    Ref<Transform> m_target;
    float m_value = 0;
    std::string m_marks;
};

TEST_F(TweenTest, TakesItsStartValueAfterItsDelay) {
    const Tween tween = Tween::Member(m_target, m_value, 20, 1).SetDelay(0.5f).OnStart(Mark('s')).OnComplete(Mark('c'));
    StepSeconds(0.4);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(m_marks, "");
    // Changes the value during the delay. The tween must start from this 10, not from the 0 it had
    // when it was made.
    m_value = 10;
    StepSeconds(0.6);
    // Half a second into the tween, the default ease has covered three quarters: 10 + 0.75 * 10.
    // Starting from 0 would give 15.
    EXPECT_NEAR(m_value, 17.5, 1e-3);
    StepSeconds(0.5);
    EXPECT_EQ(m_value, 20);
    EXPECT_EQ(m_marks, "sc");
}

TEST_F(TweenTest, ADurationOfZeroAppliesAtOnceUnlessDelayed) {
    To(5, 0).OnComplete(Mark('c'));
    EXPECT_EQ(m_value, 5);
    m_value = 6;
    // The delay is chained on after To has returned, so it must still be able to hold back a tween
    // that has no duration.
    To(9, 0).SetDelay(0.5f);
    Step();
    EXPECT_EQ(m_value, 6);
    EXPECT_EQ(m_marks, "c");
    StepSeconds(0.5);
    EXPECT_EQ(m_value, 9);
}

TEST_F(TweenTest, KillStopsAndCompleteJumps) {
    const Tween killed = To(1, 1).OnComplete(Mark('x')).OnKill(Mark('k'));
    StepSeconds(0.5);
    killed.Kill();
    // Completing a killed tween does nothing: the value stays halfway and no `x` is added.
    killed.Complete();
    // An endless tween has no end to jump to. Complete leaves the value alone and calls nothing,
    // but the tween is over.
    To(3, 1).SetLoops(Tween::kEndless).OnComplete(Mark('x')).Complete();
    To(4, 1).SetId("weed");
    Tween::KillById("weed");
    Step();
    EXPECT_NEAR(m_value, 0.5, 1e-4);

    // Complete also skips a delay that is still running.
    To(2, 1).SetDelay(5).OnComplete(Mark('c')).Complete();
    EXPECT_EQ(m_value, 2);
    EXPECT_EQ(m_marks, "kc");
    EXPECT_FALSE(Tween::IsTweening(m_target));
}

TEST_F(TweenTest, CanBeKilledAndReplacedInItsOwnCallbacks) {
    // Two loops give OnLoop a chance to fire as well.
    for (const auto setCallback : {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnLoop, &Tween::OnComplete}) {
        m_marks.clear();
        Tween tween = To(100, 0.2f).SetLoops(2);
        (tween.*setCallback)({m_target, [&, held = std::string("alive for the whole call")] {
                                  tween.Kill();
                                  Tween::KillAll(m_target);
                                  tween = To(-1, 0.1f).OnComplete(Mark(held.front()));
                              }});
        StepSeconds(1);
        EXPECT_EQ(m_value, -1);
        // One letter means that the callback ran once and only the replacement completed.
        EXPECT_EQ(m_marks, "a");
    }
}

TEST_F(TweenTest, LoopsFromAndRealTime) {
    Time::SetScale(0);
    Tween::Scale(m_target, 2.0f, 1);
    m_value = 4;
    // From swaps the ends, so the value jumps to 2 at once and runs to the 4 it had. The three
    // passes go 2 to 4, 4 to 2 and 2 to 4.
    To(2, 1).From().SetLoops(3, LoopType::Yoyo).SetRealTime().OnLoop(Mark('l'));
    EXPECT_EQ(m_value, 2);
    StepSeconds(1.25);
    // A quarter into the second pass, on the way down: 4 - 0.25 * 2.
    EXPECT_NEAR(m_value, 3.5, 1e-3);
    StepSeconds(2);
    EXPECT_EQ(m_value, 4);
    EXPECT_EQ(m_marks, "lll");
    // The scale tween has no SetRealTime, so a time scale of 0 holds it at its start.
    EXPECT_EQ(m_target->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnOnEveryLoop) {
    // Joined parts start together and the longer one sets the length: 0 to 1 for the pair, a pause
    // until 1.5, and the last tween until 2.
    const Tween sequence = Tween::Sequence(m_target)
                               .AppendCallback(Mark('a'))
                               .Append(To(1, 0.5f))
                               .Join(Tween::Scale(m_target, 2.0f, 1).OnComplete(Mark('b')))
                               .AppendInterval(0.5f)
                               .Append(To(3, 0.5f))
                               .AppendCallback(Mark('c'))
                               .SetLoops(2)
                               .OnComplete(Mark('!'));
    StepSeconds(1.75);
    // Halfway through the last part, from 1 to 3.
    EXPECT_NEAR(m_value, 2, 1e-3);
    StepSeconds(0.5);
    // A quarter second into the second loop the value runs from 0 to 1 again. Had it started from
    // the 3 that the first loop left, it would be 2.
    EXPECT_NEAR(m_value, 0.5, 1e-3);
    EXPECT_EQ(m_marks, "abca");
    sequence.Complete();
    EXPECT_EQ(m_value, 3);
    // Complete still runs the callbacks that were to come, in their order.
    EXPECT_EQ(m_marks, "abcabc!");
}

TEST_F(TweenTest, PunchesShakesJumpsAndTurnsMoveAndEndWhereTheyShould) {
    const std::function<Tween()> roundTrips[] = {
        [&] { return Tween::PunchScale(m_target, 0.5f, 0.4f); },
        [&] {
            return Tween::PunchRotation(m_target, {0, 0, 30}, 0.4f);
        },
        [&] { return Tween::ShakePosition(m_target, 1.0f, 0.4f); },
        [&] { return Tween::Jump(m_target, Vec3(0), 2, 1, 0.4f); },
        [&] {
            // Halfway it has to be turned, so a full turn can't be shortened to the equal pose it
            // ends in.
            return Tween::LocalRotateBy(m_target, {0, 360, 0}, 0.4f);
        },
    };
    // Follows a point away from the origin, so a change of position, rotation or scale shows in
    // one number.
    const auto distanceFromRest = [&] { return glm::distance(m_target->TransformPoint(Vec3(1)), Vec3(1)); };
    for (const auto& start : roundTrips) {
        start();
        StepSeconds(0.2);
        EXPECT_GT(distanceFromRest(), 0.05f);
        StepSeconds(0.2);
        EXPECT_LT(distanceFromRest(), 1e-4f);
    }
}

TEST_F(TweenTest, EasesAreContinuousAndACurveDoesNotSnap) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, float(i) / 1000), Eased(ease, float(i + 1) / 1000), 0.05) << EnumName(ease);
    }
    // An overshooting ease goes past 1 before it settles, so its result isn't clamped.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1, 1e-3);
    EXPECT_NEAR(Eased(Ease::InOutCubic, 0.25f), 0.0625, 1e-6);

    // The curve's span of 0 to 2 is stretched over the tween and ends at 0.5, so the value ends at
    // 5 and doesn't jump to the 10 it was given.
    To(10, 0.1f).SetEase(Curve::Linear(0, 0, 2, 0.5f));
    StepSeconds(0.2);
    EXPECT_EQ(m_value, 5);
}

} // namespace
} // namespace Zorvik
