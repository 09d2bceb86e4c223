/*
 * Guidance tasks are built here by chained calls, started, and driven by conditions that are
 * polled each frame or by an action that the test invokes. The first tests record callbacks as
 * letters in one string, so that a single comparison checks both which callbacks ran and in what
 * order. The later ones look at what a running task puts on the screen, such as the veil, the
 * hand, the holes and the arrows, and check that it goes away when the task ends or its objects
 * are destroyed.
 */
#include "engine/render/KeptInSight.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "progression/guidance/ArrowInstance.h"
#include "progression/guidance/TaskManager.h"
#include "progression/guidance/TaskTutorialUI.h"
#include "support/GameTest.h"
#include "support/Gestures.h"
#include "ui/buttons/ZorvikButton.h"

namespace Zorvik {
namespace {

class TaskTest : public ManagersTest {
protected:
    // The callback is tied to m_owner, which lives as long as the fixture.
    TaskCallback Mark(char mark) {
        return {m_owner, [this, mark] { m_marks += mark; }};
    }
    // The flag is captured by reference and read later, so it must outlive the task.
    TaskPtr Until(const bool& flag) {
        return ZKTask::CreateTask({m_owner, [&flag] { return flag; }});
    }
    static size_t RunningCount() { return TaskManager::Instance()->totalTaskList.size(); }

    Object m_owner;
    std::string m_marks;
    TaskableAction m_action;
    const bool m_always = true;
    const bool m_never = false;
};

TEST_F(TaskTest, ASequenceRunsItsChildrenInTurnWithTheirPauses) {
    ZKTask::Sequence()
        ->Step(Until(m_always)->OnStart(Mark('a'))->OnComplete(Mark('A'))->SetNextStepDelay(1))
        ->Step(Until(m_never)->OnComplete(Mark('x'))->SetSkip({m_owner, [] { return true; }}))
        ->Step(ZKTask::CreateTask(m_action)->OnStart(Mark('b'))->OnComplete(Mark('B')))
        ->OnStart(Mark('<'))
        ->OnComplete(Mark('>'))
        ->Start();
    // Starting runs the first child's start callback at once, but its condition is not looked at
    // until a later frame, although it is already true.
    EXPECT_EQ(m_marks, "<a");
    StepSeconds(0.9);
    // This falls into the 1 second pause after the first child. The third child has not started,
    // so the action passes it by and leaves no mark.
    m_action.Invoke();
    EXPECT_EQ(m_marks, "<aA");
    StepSeconds(0.2);
    // After the pause the second child is skipped without an 'x' and the third one starts. The
    // first call completes it and with it the sequence, so the second call finds nothing to
    // complete.
    m_action.Invoke();
    m_action.Invoke();
    EXPECT_EQ(m_marks, "<aAbB>");
    EXPECT_EQ(RunningCount(), 0u);
}

TEST_F(TaskTest, AGroupCompletesWithItsLastChildAndALoopGoesOn) {
    bool isDone = false;
    ZKTask::Group()->Add(Until(isDone))->Add(ZKTask::CreateTask(m_action))->OnComplete(Mark('g'))->Start();
    ZKTask::CreateTask(m_action)->SetLoop(true)->OnLoopComplete(Mark('l'))->Start();
    // This finishes one child of the group and one round of the loop. The group still waits for
    // its other child until isDone is set, which is why both loop marks come before 'g'.
    m_action.Invoke();
    Step(3);
    m_action.Invoke();
    isDone = true;
    Step(2);
    EXPECT_EQ(m_marks, "llg");
    // The loop alone is left to cancel, since the group has completed.
    EXPECT_EQ(ZKTask::CancelAll(), 1);
}

TEST_F(TaskTest, CancellingReachesParentAndChildHoweverItComes) {
    // The watcher owns the child's condition, and is held by pointer so that one of the ways can
    // destroy it.
    auto watcher = std::make_unique<Object>();
    bool isBored = false;
    // Two ways cancel directly, one through the parent's cancel condition and one by destroying
    // the child's owner. The last must stay last, because each pass dereferences the watcher when
    // it builds the child.
    const std::function<void(const TaskPtr&, const TaskPtr&)> ways[] = {
        [](const TaskPtr& parent, const TaskPtr&) { parent->Cancel(); },
        [](const TaskPtr&, const TaskPtr& child) { child->Cancel(); },
        [&](const TaskPtr&, const TaskPtr&) { isBored = true; },
        [&](const TaskPtr&, const TaskPtr&) { watcher.reset(); },
    };
    for (const auto& cancel : ways) {
        m_marks.clear();
        isBored = false;
        const TaskPtr child = ZKTask::CreateTask({*watcher, [] { return false; }})->OnCancel(Mark('c'));
        const TaskPtr parent = ZKTask::Sequence()
                                   ->Step(child)
                                   ->SetCancel({m_owner, [&] { return isBored; }})
                                   ->OnCancel(Mark('p'))
                                   ->Start();
        cancel(parent, child);
        // The condition and the lost owner are noticed on a later frame, unlike the direct calls.
        Step(3);
        // A cancelled task must not come back to life, so starting it again adds no mark and
        // leaves nothing running.
        parent->Start();
        // Either may be told first, but each exactly once.
        EXPECT_THAT(m_marks, testing::AnyOf("cp", "pc"));
        EXPECT_EQ(RunningCount(), 0u);
    }
}

TEST_F(TaskTest, ASavedMilestoneDecidesWhereASequenceResumes) {
    const auto start = [&] {
        const auto lesson = ZKTask::Sequence();
        for (const char mark : {'a', 'b'})
            lesson->Step(ZKTask::CreateTask(m_action)->OnStart(Mark(mark))->SetMilestone(lesson));
        lesson->SetDescriptionID("Lesson")
            ->SetCompletePermanent()
            ->OnComplete(Mark('!'))
            ->OnAlreadyCompleted(Mark('='))
            ->Start();
    };
    // The second start adds no mark, as the lesson is already under way. The action then moves it
    // on to 'b', and after the reboot it resumes there, giving "abb". The next action completes it
    // with '!', and a last start answers '='.
    start();
    start();
    m_action.Invoke();
    Reboot();
    start();
    m_action.Invoke();
    start();
    EXPECT_EQ(m_marks, "abb!=");

    // With two steps, a saved 2 means that both are done but the completion is not, so starting
    // completes the sequence on the spot. A saved 3 stands for a completed lesson.
    for (const auto& [saved, marks] : {std::pair{2, "!"}, {3, "="}}) {
        m_marks.clear();
        Datas().taskSavesDictionary["Lesson"] = saved;
        start();
        EXPECT_EQ(m_marks, marks);
    }
    // A sequence without steps completes within Start.
    EXPECT_TRUE(ZKTask::Sequence()->Start()->isCompleted);
    EXPECT_EQ(RunningCount(), 0u);
}

TEST_F(TaskTest, TheVeilLetsOnlyTheLiftedButtonBeTappedAndGoesWithTheStep) {
    Spawn(R"(
        rect: {}
        components: [Canvas: {sortOrder: 20}, Raycaster]
        children:
          - {name: Wanted, base: ui/kit/button, rect: {anchor: Center}}
          - {name: Other, base: ui/kit/button, rect: {anchor: Center, position: [0, 500]}}
    )");
    const Ref<ZorvikButton> wanted = Find<ZorvikButton>("Wanted");
    const Ref<RectTransform> rect = RectTransform::Of(wanted->GetObject());
    Find<ZorvikButton>("Other")->onClick.Add(Mark('x'));
    // The chain asks for the hand twice, first resting on the button and then dragging. The first
    // request wins: the second is refused with the log line below, and the hand stays at the
    // button.
    const TaskPtr task = ZKTask::CreateTask(wanted)
                             ->SetModal(true, true)
                             ->SetHighlightedUIContent(true, {rect})
                             ->SetHandHotSpot(rect, true)
                             ->SetHandDrag({0, 0}, {9, 9}, true)
                             ->Start();
    StepSeconds(1);
    EXPECT_EQ(TakeLog(LogLevel::Info, "This Task already use a hand of a different mode - Focus"), 1);
    EXPECT_TRUE(TaskManager::Instance()->IsUsingHand());
    EXPECT_LT(glm::distance(Find<HandHotSpot>()->GetTransform().Position(), rect->Position()), 0.01f);

    // The veil swallows this tap, which is why no 'x' is recorded by the time the step has ended.
    Gestures::Tap(FindObject("Other"));
    Gestures::Tap(wanted->GetObject());
    StepSeconds(1);
    EXPECT_TRUE(task->isCompleted);
    // The button was lifted by a canvas of its own, which must go with the step.
    EXPECT_FALSE(TaskManager::Instance()->IsUsingHand() || wanted->GetComponent<Canvas>());
    EXPECT_EQ(m_marks, "");
    // The same tap works once the veil is gone.
    Gestures::Tap(FindObject("Other"));
    EXPECT_EQ(m_marks, "x");
}

TEST_F(TaskTest, TheOverlayMovesWhileTimeStandsStillAndOutlivesWhatItLifts) {
    const Ref<RectTransform> lifted = Spawn("{rect: {anchor: Center, size: 10}}").GetComponent<RectTransform>();
    // With game time stopped, the hand can only move if it is driven by real time.
    Time::SetScale(0);
    ZKTask::CreateTask(m_action)
        ->SetHighlightedHoles(0.5f, true, {UIHolesParameters(lifted, lifted, 40, 1)})
        ->SetHighlightedUIContent(true, {lifted})
        ->SetHandDrag({0, 0}, {200, 0}, true)
        ->Start();
    const RectTransform& hand = Find<HandHotSpot>()->GetRect();
    // Two passes show that the drag repeats: each goes out to 200 and back to 0.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(StepUntil([&] { return hand.AnchoredPosition().x == 200; }, 2));
        ASSERT_TRUE(StepUntil([&] { return hand.AnchoredPosition().x == 0; }, 2));
    }
    // The hole measures twice the 40 passed in, and not the size 10 of the object it surrounds.
    EXPECT_EQ(Find<Hole>()->GetRect().SizeDelta(), Vec2(80));

    // The lifted object goes while the step still refers to it. The step must survive that,
    // complete on its action and clear away the hole and the hand.
    lifted->DestroyObject();
    Step(2);
    m_action.Invoke();
    Step();
    EXPECT_FALSE(Find<Hole>() || TaskManager::Instance()->IsUsingHand());
}

TEST_F(TaskTest, TheTargetArrowRisesOverTheBubblesAtItsTargetAndComesBackWhenTheyGo) {
    Transform& target = Spawn("{}").GetTransform();
    const TaskPtr task = ZKTask::CreateTask(m_action)->SetArrow(target, {}, true, false)->Start();
    // At a scale of 0.01 the bubble is 2 m wide and 1 m high, and hangs at 2.4 m over the target.
    SceneObject& bubble = Spawn("{position: [0, 2.4, 0], scale: 0.01, rect: {size: [200, 100]}, components: [Canvas: "
                                "{mode: World, faceCamera: true, alwaysOnTop: true, clearance: 2}, Image]}");
    StepSeconds(0.5);
    // The picture hangs from what rises, under the model that bobs.
    const Transform& lift = *task->arrow->GetComponentInChildren<SpriteRenderer>()->GetTransform().Parent();
    const auto liftOf = [&] { return glm::distance(lift.Position(), lift.Parent()->Position()); };
    // The bubble has been there for half a second, yet nothing has risen: the lift is worked out
    // when a frame is drawn, so each check of it needs a capture first.
    EXPECT_EQ(liftOf(), 0);
    Rendering::CaptureFrame();
    EXPECT_GT(liftOf(), 1);

    bubble.Destroy();
    StepSeconds(0.5);
    Rendering::CaptureFrame();
    EXPECT_EQ(liftOf(), 0);
}

TEST_F(TaskTest, TheTargetArrowThinsWhileThePlayerStandsUnderIt) {
    Transform& target = Spawn("{}").GetTransform();
    const TaskPtr task = ZKTask::CreateTask(m_action)->SetArrow(target, {}, true, false)->Start();
    // The farmer stands at the origin, right where the target is, until he is moved 4 m away.
    Transform& farmer = Spawn("{components: [KeptInSight: {height: 2.2}]}").GetTransform();
    StepSeconds(0.5);
    const Ref<SpriteRenderer> picture = task->arrow->GetComponentInChildren<SpriteRenderer>();
    Rendering::CaptureFrame();
    EXPECT_LT(picture->color.a, 0.5f);

    farmer.SetPosition({4, 0, 0});
    StepSeconds(0.5);
    Rendering::CaptureFrame();
    EXPECT_EQ(picture->color.a, 1);
}

TEST_F(TaskTest, ArrowsSwapOffScreenAndOutliveWhatTheyPointAt) {
    // At 200 m the target is out of view, so the arrow at the source takes over and points along
    // x.
    Transform& target = Spawn("{position: [200, 0, 0]}").GetTransform();
    Transform& source = Spawn("{}").GetTransform();
    const TaskPtr task =
        ZKTask::CreateTask(m_action)->SetArrow(target, source)->SetDirectionalLine(target, source, true, true)->Start();
    const auto scaleOf = [&](const char* arrow) { return FindObject(arrow).GetTransform().Child(0).LocalScale().x; };
    StepSeconds(0.5);
    EXPECT_TRUE(task->arrow->IsOffScreen() && scaleOf("TargetArrow") == 0 && scaleOf("SourceArrow") > 0);
    EXPECT_NEAR(FindObject("SourceArrow").GetTransform().Forward().x, 1, 1e-4);
    // The trail is stretched along z to the distance between source and target.
    EXPECT_NEAR(FindObject("Trail").GetTransform().LocalScale().z, 200, 1e-3);

    target.SetPosition({});
    StepSeconds(0.5);
    EXPECT_TRUE(scaleOf("TargetArrow") > 0 && scaleOf("SourceArrow") == 0);
    // The source is destroyed while the arrow and the line still refer to it. Completing the task
    // then removes the arrow, but the trail is merely switched off, so it can still be found by
    // name.
    source.DestroyObject();
    Step(3);
    m_action.Invoke();
    StepSeconds(0.5);
    EXPECT_FALSE(Find<ArrowInstance>() || FindObject("Trail").IsActive());
}

} // namespace
} // namespace Zorvik
