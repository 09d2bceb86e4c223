#pragma once

#include "core/tasks/TaskableAction.h"
#include "engine/time/Routine.h"
#include "progression/guidance/OverlaySettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zorvik {

class ArrowInstance;
class RectTransform;
class Sequence;
class Task;

using TaskPtr = std::shared_ptr<Task>;
using TaskCallback = Callback<>;

/// A test with an owner: `{this, [this] { return m_isOpen; }}`. A task that waits on it is cancelled once the owner is
/// gone.
struct TaskCondition {
    Owner owner = nullptr;
    std::function<bool()> test;

    bool IsOrphaned() const { return !owner.Id().IsNull() && !owner.Id().IsAlive(); }
    bool Holds() const { return test && !IsOrphaned() && test(); }
};

/// A scripted objective of one or more steps. ZKTask makes it, chained setters configure it, and Start sets it going;
/// the TaskManager keeps it alive while it runs.
class Task : public Object, public std::enable_shared_from_this<Task> {
public:
    enum class Type { Predicate, Action };
    enum class HandMode { None, Focus, Drag };

    /// With no delay, it has started when this returns. A task that was cancelled never starts again.
    TaskPtr Start();
    /// Ends the running step.
    void Complete();
    void Cancel();
    void Reset();

    // Each of these replaces the callback set before.
    TaskPtr OnStart(const TaskCallback& callback) { return With(onStart, callback); }
    TaskPtr OnComplete(const TaskCallback& callback) { return With(onComplete, callback); }
    TaskPtr OnStepComplete(const TaskCallback& callback) { return With(onStepComplete, callback); }
    TaskPtr OnStepEnd(const TaskCallback& callback) { return With(onStepEnd, callback); }
    TaskPtr OnCancel(const TaskCallback& callback) { return With(onCancel, callback); }
    TaskPtr OnLoopComplete(const TaskCallback& callback) { return With(onLoopComplete, callback); }
    TaskPtr OnAlreadyCompleted(const TaskCallback& callback) { return With(onAlreadyCompleted, callback); }

    /// Both waits share the one `realTime`; the last call decides it.
    TaskPtr SetDelay(float seconds, bool realTime = false);
    /// The pause after each step, and the one that a parent sequence takes after this task.
    TaskPtr SetNextStepDelay(float seconds, bool realTime = false);
    TaskPtr SetLoop(bool loops) { return With(isLooping, loops); }
    /// Tested once, at the start.
    TaskPtr SetSkip(const TaskCondition& condition) { return With(skipPredicate, condition); }
    TaskPtr SetCancel(const TaskCondition& condition);

    /// The key of its milestone in the save. Of two tasks with one id, only one runs at a time.
    TaskPtr SetDescriptionID(const std::string& id) { return With(description, id); }
    /// Once completed it is saved as done, and never runs again.
    TaskPtr SetCompletePermanent();
    /// Whenever this task starts a step, saves which of its children `sequence` has reached.
    TaskPtr SetMilestone(const std::shared_ptr<Sequence>& sequence);
    void ReadMilestone();
    void ClearMilestone();
    void CompletePermanent();

    // These show something now if a step is running, and otherwise at the start of every step.
    TaskPtr SetArrow(const Ref<Transform>& target, const Ref<Transform>& source, bool useTargetArrow = true,
                     bool useSourceArrow = true, const Ref<ArrowInstance>& overrideArrow = {});
    TaskPtr SetArrowTargetOffset(Vec3 offset);
    TaskPtr SetArrowSourceOffset(float offset);
    /// The two scales always wait for the start of a step.
    TaskPtr SetArrowTargetScale(float scale);
    TaskPtr SetArrowSourceScale(float scale);
    TaskPtr SetDirectionalLine(const Ref<Transform>& target, const Ref<Transform>& source, bool useLine,
                               bool useSelector);
    TaskPtr SetModal(bool blockRaycast, bool autoClear, std::optional<float> alpha = {},
                     std::optional<float> duration = {});
    TaskPtr ClearUIOnEnd(bool clearModal, bool clearUITutorials);
    TaskPtr SetHighlightedUIContent(bool autoClear, const std::vector<Ref<RectTransform>>& content);
    TaskPtr SetHandHotSpot(Vec2 screenPos, bool autoClear, const std::optional<HandFocusSettings>& settings = {});
    TaskPtr SetHandHotSpot(const Ref<RectTransform>& target, bool autoClear,
                           const std::optional<HandFocusSettings>& settings = {});
    TaskPtr SetHandDrag(Vec2 fromScreenPos, Vec2 toScreenPos, bool autoClear,
                        const std::optional<HandDragSettings>& settings = {});
    TaskPtr SetHighlightedHoles(std::optional<float> overrideModalAlpha, bool autoClear,
                                const std::vector<UIHolesParameters>& holes);
    TaskPtr SetBottomText(const std::string& text, bool autoClear,
                          const std::optional<BottomTextParameter>& parameter = {});

    /// The way to the save; empty until the TaskManager has loaded.
    static inline StaticEvent<const std::string&> onMilestoneClear;
    static inline StaticEvent<const std::string&, int> onMilestoneSet;
    /// Writes the saved step into its second argument.
    static inline StaticEvent<const std::string&, int&> onMilestoneRead;
    static inline StaticEvent<const std::string&> onTaskCompletedPermanent;

    Type type = Type::Predicate;
    std::string description;
    int stepCount = 0;
    int currentStepCount = 0;
    int currentLoopCount = 0;
    /// A step is running and waits for its end. A predicate step is handled one frame after it starts.
    bool isHandled = false;
    bool isCompleted = false;
    bool isCanceled = false;
    bool isLooping = false;
    float delay = 0;
    float nextStepDelay = 0;
    bool realTimeDelay = false;
    Ref<ArrowInstance> arrow;

protected:
    /// A task whose steps end when the condition holds; by default never.
    explicit Task(TaskCondition completion = {});
    explicit Task(TaskableAction& source);
    explicit Task(const Ref<ITaskableAction>& source);

    virtual void InitStep() { onStepStartInternal(); }
    void RemoveOnComplete() { onCompleteInternal.Add(this, &Task::RemoveFromManager); }
    void SetTaskPersistent() { onCompleteInternal.Remove(this, &Task::RemoveFromManager); }

    Event<> onStartInternal;
    Event<> onStepStartInternal;
    Event<> onStepEndInternal;
    Event<> onCancelInternal;
    Event<> onCompleteInternal;
    Event<> onLoopCompleteInternal;

private:
    friend class Sequence;
    friend class TaskGroup;
    friend class TaskManager;

    template <class T>
    TaskPtr With(T& field, const T& value) {
        field = value;
        return shared_from_this();
    }

    static Routine StartAfterDelay(TaskPtr task);
    static Routine NextStepAfterDelay(TaskPtr task);
    Wait Pause(float seconds) const { return realTimeDelay ? RealSeconds(seconds) : Seconds(seconds); }
    void Begin();
    bool IsSavedAsDone() const { return currentStepCount < 0 || currentStepCount > stepCount; }
    void StartStep();
    void Finish();
    void RemoveFromManager();

    TaskPtr NowOrAtStepStart(std::function<void()> show);
    TaskPtr AdjustArrow(bool waitsForStepStart, const std::function<void(ArrowInstance&)>& adjust);
    TaskPtr ShowOnOverlay(bool autoClear, std::function<void()> show);
    TaskPtr ShowHand(HandMode mode, bool autoClear, std::function<void()> show);

    TaskCondition skipPredicate;
    TaskCondition completeWaitUntil;
    TaskCondition cancelWaitUntil;
    bool useCancelPredicate = false;
    RoutineHandle m_completionWatch;
    RoutineHandle m_cancelWatch;
    /// Counts the steps that have ended, to tell whether one ended while it was being set up.
    int m_endedSteps = 0;

    TaskCallback onStart;
    TaskCallback onStepEnd;
    TaskCallback onComplete;
    TaskCallback onStepComplete;
    TaskCallback onCancel;
    TaskCallback onLoopComplete;
    TaskCallback onAlreadyCompleted;

    bool useArrow = false;
    bool useUITutorial = false;
    HandMode handMode = HandMode::None;
};

/// A task of one step.
class Step final : public Task {
public:
    explicit Step(const TaskCondition& completion) : Task(completion) { stepCount = 1; }
    explicit Step(TaskableAction& source) : Task(source) { stepCount = 1; }
    explicit Step(const Ref<ITaskableAction>& source) : Task(source) { stepCount = 1; }
};

/// Runs its children one after another.
class Sequence final : public Task {
public:
    Sequence();
    std::shared_ptr<Sequence> Step(TaskPtr task);

    std::vector<TaskPtr> taskList;

private:
    void InitStep() override;
    void CancelSequence();
    void ClearTasks();
};

/// Runs its children side by side, and completes when as many have completed as have started.
class TaskGroup final : public Task {
public:
    TaskGroup();
    std::shared_ptr<TaskGroup> Add(TaskPtr task);

    std::vector<TaskPtr> taskList;

private:
    void StartGroup();
    void IncrementStepCount() { ++stepCount; }
    void CompleteGroup();
    void CancelGroup();
    void ClearTasks();
};

/// Makes tasks: `ZKTask::Sequence()->Step(ZKTask::CreateTask(button))->SetDescriptionID("Lesson")->Start()`.
namespace ZKTask {

/// The condition is tested once a frame.
TaskPtr CreateTask(const TaskCondition& completionPredicate);
TaskPtr CreateTask(TaskableAction& source);
TaskPtr CreateTask(const Ref<ITaskableAction>& source);
std::shared_ptr<Zorvik::Sequence> Sequence();
std::shared_ptr<TaskGroup> Group();
/// Says how many it cancelled.
int CancelAll();

} // namespace ZKTask
} // namespace Zorvik
