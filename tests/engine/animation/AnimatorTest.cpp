/*
 * Drives an Animator over a small skeleton and checks its poses, events and state changes frame by
 * frame. SetUp writes the clips and a two-layer graph as content files, then spawns the object
 * that plays them. Step advances time, states and events but leaves the bones alone; they move
 * when ApplyPose is called or when a frame is drawn with the animator in view. The tests therefore
 * read heights through HeightOf, or read a transform directly to prove that nothing posed it. A
 * frame lasts 1/60 s, and the expected numbers follow from that.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/render/Rendering.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clips use constant heights, so a blended result can be worked out by hand: idle adds
        // 0, walk 2, carry 6 and swing 10.
        AddFile("clips/test/idle.yaml", "{length: 2, loop: true, bones: {Leg: {y: 0}, Arm: {y: 0}}}");
        AddFile("clips/test/walk.yaml",
                "{length: 0.5, loop: true, bones: {Leg: {y: 2}, Arm: {y: 2}}, events: {0: Step, 0.5: Step}}");
        // Event keys are phases, not seconds: 0.6 of a 0.5 s clip is 0.3 s, or 18 frames. The clip
        // also moves Leg, which gives the mask of the Arms layer something to hold back.
        AddFile("clips/test/swing.yaml", "{length: 0.5, bones: {Arm: {y: 10}, Leg: {y: 10}}, events: {0.6: Hit}}");
        AddFile("clips/test/carry.yaml", "{loop: true, bones: {Arm: {y: 6}}}");
        // Arms lies over Body and may touch only Arm. Carry needs both of its conditions, and
        // Swing needs its trigger as well as its condition.
        AddFile("animators/test.yaml", R"(
            layers:
              Body:
                states:
                  Move: {blend: Speed, clips: {0: test/idle, 1: test/walk}}
              Arms:
                mask: [Arm]
                states:
                  Swing: {clip: test/swing, trigger: Swing, when: not IsCarrying, fade: 0}
                  Carry: {clip: test/carry, when: [IsCarrying, Speed < 2], fade: 0.5}
        )");
        // Leg rests at height 1 and Arm at 0, so the tests can tell an offset from the rest pose
        // from an absolute height. The forearm and hand form a chain 2 units long for the reaching
        // test.
        m_animator = Spawn<Animator>(R"(
            components: [{Animator: {graph: test}}]
            children:
              - {name: Leg, position: [0, 1, 0]}
              - name: Arm
                children:
                  - {name: LeftForearm, position: [0, 0, 1], children: [{name: LeftHand, position: [0, 0, 1]}]}
              - {name: Head}
        )");
        m_animator->On("Step").Add(m_animator, [this] { ++m_steps; });
        m_animator->On("Hit").Add(m_animator, [this] { ++m_hits; });
    }

    // Applies the pose first, since stepping alone leaves the bones where they were. Each call is
    // a pose of its own, which matters for goals that last for one pose.
    Transform& Posed(std::string_view bone) {
        m_animator->ApplyPose();
        return FindObject(bone).GetTransform();
    }
    float HeightOf(std::string_view bone) { return Posed(bone).LocalPosition().y; }

    Ref<Animator> m_animator;
    int m_steps = 0;
    int m_hits = 0;
};

TEST_F(AnimatorTest, ClipChannelsAreReadInEveryForm) {
    AddFile("clips/test/forms.yaml", R"(
        loop: true
        bones:
          List: {x: [0, 4]}
          Later: {like: List, shift: 0.25}
          Mirrored: {mirror: List}
          Twice: {like: List, repeat: 2}
          Keys: {x: {0.2: 1, 0.6: [3, InQuad]}}
          Spin: {x: {0: 0, 1: [360, Linear]}}
    )");
    const Ref<Clip> clip = Content::Get().Load<Clip>("test/forms");
    // Tracks are numbered in the order the bones are written. A list is spread evenly over the
    // loop and returns to its start: 0 at phase 0, 4 at 0.5, 0 at 1. Later reads List 0.25
    // earlier, so 0.75 gives List's 4 at 0.5. Twice reads 0.75 as 1.5 laps, again 0.5. Keys at 0.4
    // is halfway from 1 to 3, and InQuad makes that 1 + 2 * 0.25 = 1.5. At 0.8 it is a third of
    // the way from the last key round to the first.
    const struct {
        size_t track;
        float phase, x;
    } cases[] = {{0, 0.25f, 2}, {0, 0.5f, 4},    {0, 1, 0},        {1, 0.75f, 4},  {1, 0, 2},  {2, 0.5f, -4},
                 {3, 0.75f, 4}, {4, 0.4f, 1.5f}, {4, 0.8f, 2.37f}, {5, 0.25f, 90}, {5, 1, 360}};
    for (const auto& [track, phase, x] : cases)
        EXPECT_NEAR(clip->tracks()[track].Sample(phase).position.x, x, 0.12f) << track << " at " << phase;
}

TEST_F(AnimatorTest, MistakesInClipsAndGraphsAreReported) {
    const struct {
        std::string folder, text, error;
    } cases[] = {
        {"clips", "{length: 0}", "length"},
        {"clips", "{bones: {Arm: {like: Leg}}}", "no bone 'Leg'"},
        {"clips", "{bones: {Arm: {x: {0.5: 1, 0.2: 0}}}}", "order"},
        {"clips", "{events: {2: Hit}}", "no phase"},
        {"animators", "{layers: {A: {states: {B: {when: C}}}}}", "either"},
        {"animators", "{layers: {A: {states: {B: {clip: test/idle, when: C = 1}}}}}", "no condition"},
    };
    for (int i = 0; const auto& [folder, text, error] : cases) {
        // Each case gets a file name of its own, so no load can be answered by an earlier one.
        const std::string name = fmt::format("test/bad{}", i++);
        AddFile(fmt::format("{}/{}.yaml", folder, name), text);
        if (folder == "clips")
            Content::Get().Load<Clip>(name);
        else
            Content::Get().Load<AnimationGraph>(name);
        EXPECT_EQ(TakeErrors(error), 1) << text;
    }
}

TEST_F(AnimatorTest, AFloatBlendsClipsOnTopOfTheRestPose) {
    // The offset is added to the rest height of 1: a Speed of 0.25 gives 1 + 0.25 * 2 = 1.5.
    // Beyond the last clip the blend holds, so 5 gives the same as 1.
    for (const auto& [speed, height] : {std::pair{0.0f, 1.0f}, {0.25f, 1.5f}, {1.0f, 3.0f}, {5.0f, 3.0f}}) {
        m_animator->SetFloat("Speed", speed);
        Step();
        EXPECT_FLOAT_EQ(HeightOf("Leg"), height);
    }
}

TEST_F(AnimatorTest, AnUpperLayerFadesInAndOutOverItsOwnBonesOnly) {
    m_animator->SetFloat("Speed", 1);
    Step();
    m_animator->SetBool("IsCarrying", true);
    // 15 frames are half of the 0.5 s fade, so Arm is midway between the walk's 2 and the carry's
    // 6.
    Step(15);
    EXPECT_NEAR(HeightOf("Arm"), 4, 0.01f);
    Step(30);
    EXPECT_FLOAT_EQ(HeightOf("Arm"), 6);
    EXPECT_FLOAT_EQ(HeightOf("Leg"), 3);

    // Speed 3 breaks the condition Speed < 2 while IsCarrying stays true, so one failed condition
    // is enough to leave the state. The Body layer still gives 2, as its blend holds above 1.
    m_animator->SetFloat("Speed", 3);
    Step(15);
    EXPECT_NEAR(HeightOf("Arm"), 4, 0.01f);
    Step(16);
    EXPECT_FLOAT_EQ(HeightOf("Arm"), 2);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsConditionAndPlaysItsStateOnce) {
    m_animator->SetBool("IsCarrying", true);
    m_animator->SetTrigger("Swing");
    // The trigger is not lost while its condition fails; it stays set until IsCarrying is cleared.
    Step(5);
    EXPECT_FALSE(m_animator->IsInState("Swing"));

    m_animator->SetBool("IsCarrying", false);
    // 17 frames are one short of the Hit event, yet Arm is fully at 10 because the state has no
    // fade.
    Step(17);
    EXPECT_FLOAT_EQ(HeightOf("Arm"), 10);
    EXPECT_FLOAT_EQ(HeightOf("Leg"), 1) << "the mask keeps the swing off the legs";
    EXPECT_EQ(m_hits, 0);
    Step(100);
    // The clip does not loop and the trigger is used up, so a long wait brings no second hit.
    EXPECT_EQ(m_hits, 1);
    EXPECT_FALSE(m_animator->IsInState("Swing"));
}

TEST_F(AnimatorTest, EventsKeepTimeWithoutPosingOrAllocating) {
    m_animator->SetFloat("Speed", 1);
    Step(5);
    // Counting starts after a few frames, so anything allocated while the animation starts up is
    // left out.
    const AllocationCounter allocations;
    Step(120);
    EXPECT_EQ(allocations.Count(), 0u);
    // The walk raises Step at phases 0 and 0.5, which is every 0.25 s. 125 frames last 2.08 s and
    // hold the events from 0 to 2.0 s: nine.
    EXPECT_EQ(m_steps, 9);
    EXPECT_EQ(FindObject("Leg").GetTransform().LocalPosition().y, 1);

    // At this speed one frame covers a whole second, two laps of the 0.5 s clip with two events
    // each, so a single step must raise all four.
    m_animator->speed = 60;
    Step();
    EXPECT_EQ(m_steps, 13) << "two laps in one frame";

    Time::SetScale(0);
    Step();
    EXPECT_EQ(m_steps, 13);
    m_animator->isRealTime = true;
    Step();
    EXPECT_EQ(m_steps, 17);
}

TEST_F(AnimatorTest, DrawingPosesWhatTheCameraSeesAndNothingElse) {
    const Ref<Transform> camera = Spawn<Transform>("{position: [0, 0, 20], components: [Camera]}");
    const Ref<Transform> leg = Find<Transform>("Leg");
    m_animator->SetFloat("Speed", 1);
    Step();
    Rendering::CaptureFrame();
    // The camera faces away from the animator at first, so drawing leaves Leg at its rest height.
    EXPECT_EQ(leg->LocalPosition().y, 1);

    camera->LookAt({});
    Rendering::CaptureFrame();
    EXPECT_FLOAT_EQ(leg->LocalPosition().y, 3);
}

TEST_F(AnimatorTest, AListenerMaySwitchTheAnimatorOff) {
    // The object is switched off from inside its own animator's event. Without that, 60 frames
    // would bring several steps; here each activation yields just one.
    m_animator->On("Step").Add(m_animator, [this] { m_animator->SetObjectActive(false); });
    m_animator->SetFloat("Speed", 1);
    Step(60);
    EXPECT_EQ(m_steps, 1);
    m_animator->SetObjectActive(true);
    Step(60);
    EXPECT_EQ(m_steps, 2);
}

TEST_F(AnimatorTest, HandsAndHeadReachForTheirGoalsAndLetGo) {
    // The goal is about 1.12 from the shoulder, well within the arm's length of 2, so the elbow
    // has to bend to reach it.
    const Vec3 goal{0.8f, -0.5f, 0.6f};
    m_animator->SetHandGoal(Hand::Left, goal, 1);
    m_animator->SetLookGoal({1, 0, 1}, 1);
    EXPECT_LT(glm::distance(Posed("LeftHand").Position(), goal), 0.01f);
    // Read with Find and not Posed: a second pose would already have let go of the goal. A look
    // towards (1, 0, 1) is a turn of 45 degrees.
    EXPECT_NEAR(Find<Transform>("Head")->Euler().y, 45, 0.1f);

    // The goals were not set again, so this next pose returns the hand to its rest place.
    EXPECT_LT(glm::distance(Posed("LeftHand").Position(), Vec3(0, 0, 2)), 0.001f);
    EXPECT_NEAR(Posed("Head").Euler().y, 0, 0.1f);
}

// The bone name "." stands for the animator's own object. 300 frames are 5 s, a quarter into the
// second lap of 4 s, hence 90 degrees. Reassigning m_animator makes Posed act on the new object.
TEST_F(AnimatorTest, ALoneClipWrittenInPlaceTurnsItsObject) {
    m_animator = Spawn<Animator>(R"(
        name: Sails
        components:
          - Animator: {clip: {length: 4, loop: true, bones: {.: {rz: {0: 0, 1: [360, Linear]}}}}}
    )");
    Step(300);
    EXPECT_NEAR(Posed("Sails").Euler().z, 90, 0.1f);
}

} // namespace
} // namespace Zorvik
