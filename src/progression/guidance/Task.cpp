/*
 * Drives a task from Start through its steps to Finish. Begin weighs cancellation, a running twin,
 * the skip test and the saved milestone, then StartStep sets a step up and hands it to the
 * TaskManager; Complete ends that step and leads to the next one, a new loop or Finish. Sequences
 * and groups are tasks too: they hook their own methods into the internal events of their
 * children, so a child's end becomes a step of the parent. With no delays this can all happen
 * inside one call, which is why hooks, counters and flags are set before the calls that depend on
 * them.
 */
#include "progression/guidance/Task.h"

#include "engine/base/OrderedMap.h"
#include "progression/guidance/TaskManager.h"

namespace Zorvik {

Task::Task(TaskCondition completion) : completeWaitUntil(std::move(completion)) {
    RemoveOnComplete();
}

Task::Task(TaskableAction& source) : type(Type::Action) {
    const Ref<TaskableAction> action = source;
    // Subscribed only from the start of a step to its end, so the action does not count during a
    // start delay or a pause between steps.
    onStepStartInternal.Add(this, [this, action] { *action += {this, &Task::Complete}; });
    onStepEndInternal.Add(this, [this, action] {
        if (action)
            *action -= {this, &Task::Complete};
    });
    RemoveOnComplete();
}

Task::Task(const Ref<ITaskableAction>& source) : type(Type::Action) {
    onStepStartInternal.Add(this, [this, source] { source->Subscribe({this, &Task::Complete}); });
    onStepEndInternal.Add(this, [this, source] {
        if (source)
            source->Unsubscribe({this, &Task::Complete});
    });
    RemoveOnComplete();
}

TaskPtr Task::Start() {
    TaskPtr self = shared_from_this();
    TaskManager::Instance()->StartRoutine(StartAfterDelay(self));
    return self;
}

// Takes the pointer by value: during the delay the task is not in totalTaskList yet, and the
// routine's copy keeps it alive.
Routine Task::StartAfterDelay(TaskPtr task) {
    if (task->delay > 0)
        co_await task->Pause(task->delay);
    task->Begin();
}

void Task::Begin() {
    TaskManager& manager = *TaskManager::Instance();
    if (isCanceled || manager.ContainsDescriptionID(description))
        return;
    // A skipped task fires only the internal events, so a parent moves on while the caller's
    // onStart and onComplete stay silent. isCompleted is set first because CompletePermanent, if
    // hooked, would otherwise call Complete.
    if (skipPredicate.Holds()) {
        isCompleted = true;
        onStartInternal();
        onCompleteInternal();
        Reset();
        return;
    }
    ReadMilestone();
    // With 3 steps, a saved -1 or 4 means done. A saved 3 still starts: in a sequence InitStep
    // finds no child there and calls Complete, which finishes it.
    if (IsSavedAsDone()) {
        onAlreadyCompleted();
        return;
    }

    // Listed before the hooks run, since a skipped child can finish this task within StartStep and
    // RemoveFromManager must find it by then.
    manager.totalTaskList.push_back(shared_from_this());
    isCompleted = false;
    onStartInternal();
    onStart();
    StartStep();
    if (useCancelPredicate && !isCompleted && !isCanceled)
        manager.HandleCancel(*this);
}

void Task::StartStep() {
    // A skipped child ends its parent's step at once, and then there is nothing left to wait for.
    const int endedBefore = m_endedSteps;
    InitStep();
    // isCompleted alone would not do. If the first of two children is skipped, the second step has
    // already started inside InitStep and been handed over there, and the task is not complete.
    if (m_endedSteps == endedBefore && !isCompleted && !isCanceled)
        TaskManager::Instance()->HandleTask(*this);
}

void Task::Complete() {
    // Keeps the task alive through the callbacks below, which may drop the last other pointer to
    // it.
    const TaskPtr self = shared_from_this();
    m_completionWatch.Stop();
    ++m_endedSteps;
    onStepEndInternal();
    onStepEnd();
    onStepComplete();

    if (++currentStepCount >= stepCount) {
        ++currentLoopCount;
        if (isLooping) {
            onLoopCompleteInternal();
            onLoopComplete();
            currentStepCount = 0;
            ReadMilestone();
            if (IsSavedAsDone())
                return;
        }
    }
    // A looping task of one step counts to 1, goes back to 0 and so starts again; without the loop
    // it stays at 1 and finishes.
    if (currentStepCount < stepCount)
        TaskManager::Instance()->StartRoutine(NextStepAfterDelay(self));
    else
        Finish();
}

Routine Task::NextStepAfterDelay(TaskPtr task) {
    task->isHandled = false;
    if (task->nextStepDelay > 0)
        co_await task->Pause(task->nextStepDelay);
    // The task may have been cancelled during the pause.
    if (!task->isCanceled)
        task->StartStep();
}

void Task::Finish() {
    TaskManager::Instance()->StopCancelCoroutine(*this);
    isCompleted = true;
    // The caller's callback comes before the internal event, so it runs before a parent sequence
    // starts its next child.
    onComplete();
    onCompleteInternal();
    Reset();
}

void Task::Cancel() {
    if (const Ref<TaskManager> manager = TaskManager::Instance())
        manager->CancelTask(shared_from_this());
}

void Task::Reset() {
    isHandled = false;
    currentStepCount = 0;
    currentLoopCount = 0;
}

void Task::RemoveFromManager() {
    RemoveFirst(TaskManager::Instance()->totalTaskList, shared_from_this());
}

TaskPtr Task::SetDelay(float seconds, bool realTime) {
    realTimeDelay = realTime;
    return With(delay, seconds);
}

TaskPtr Task::SetNextStepDelay(float seconds, bool realTime) {
    realTimeDelay = realTime;
    return With(nextStepDelay, seconds);
}

TaskPtr Task::SetCancel(const TaskCondition& condition) {
    useCancelPredicate = true;
    return With(cancelWaitUntil, condition);
}

TaskPtr Task::SetCompletePermanent() {
    onCompleteInternal.Add(this, &Task::CompletePermanent);
    return shared_from_this();
}

// The id and the step are read when the save runs, so the sequence may get its id after this call,
// as long as it has one by the first save.
TaskPtr Task::SetMilestone(const std::shared_ptr<Sequence>& sequence) {
    // Owned by the sequence, which usually owns this task in turn.
    const TaskCallback save{
        *sequence, [parent = sequence.get()] { onMilestoneSet(parent->description, parent->currentStepCount); }};
    if (sequence->isHandled)
        save();
    else
        onStepStartInternal.Add(save);
    return shared_from_this();
}

void Task::ReadMilestone() {
    onMilestoneRead(description, currentStepCount);
}

void Task::ClearMilestone() {
    if (!description.empty())
        onMilestoneClear(description);
}

// As a hook of onCompleteInternal it finds the task completed and only saves; called directly on a
// running task, it ends the step first. A task without an id saves nothing.
void Task::CompletePermanent() {
    const TaskPtr self = shared_from_this();
    if (!isCompleted)
        Complete();
    if (!description.empty())
        onTaskCompletedPermanent(description);
}

Sequence::Sequence() {
    onCompleteInternal.Add(this, &Sequence::ClearTasks);
    onLoopCompleteInternal.Add(this, &Sequence::ClearTasks);
    onCancelInternal.Add(this, &Sequence::CancelSequence);
    onCancelInternal.Add(this, &Sequence::ClearTasks);
}

std::shared_ptr<Sequence> Sequence::Step(TaskPtr task) {
    taskList.push_back(std::move(task));
    ++stepCount;
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

void Sequence::InitStep() {
    if (currentStepCount >= std::ssize(taskList)) {
        Complete();
        return;
    }
    Task& child = *taskList[currentStepCount];
    // Hooks and delays must be in place before Start, because a skipped child completes inside it.
    // The sequence takes over the child's pause: a child with 2 s makes it wait 2 s before the
    // next one.
    child.onCompleteInternal.Add(this, &Task::Complete);
    child.onCancelInternal.Add(this, &Sequence::CancelSequence);
    nextStepDelay = child.nextStepDelay;
    realTimeDelay = child.realTimeDelay;
    child.Start();
    onStepStartInternal();
}

// Works both ways: a cancelled child takes the sequence with it, and a cancelled sequence its
// running child. The isCanceled tests keep the two from calling each other without end.
void Sequence::CancelSequence() {
    // A child in the first frame of a step is running too, though it is not handled yet.
    for (const TaskPtr& child : taskList) {
        if ((child->isHandled || child->m_completionWatch.IsRunning()) && !child->isCanceled)
            child->Cancel();
    }
    if (!isCanceled)
        Cancel();
}

void Sequence::ClearTasks() {
    for (const TaskPtr& child : taskList) {
        child->onCompleteInternal.Remove(this, &Task::Complete);
        child->onCancelInternal.Remove(this, &Sequence::CancelSequence);
    }
}

TaskGroup::TaskGroup() {
    // ClearTasks joins the loop event ahead of StartGroup, so the old round's hooks come off
    // before the new round's go on.
    onCompleteInternal.Add(this, &TaskGroup::ClearTasks);
    onLoopCompleteInternal.Add(this, &TaskGroup::ClearTasks);
    onCancelInternal.Add(this, &TaskGroup::CancelGroup);
    onCancelInternal.Add(this, &TaskGroup::ClearTasks);
    for (Event<>* hook : {&onStartInternal, &onLoopCompleteInternal}) {
        hook->Add(this, &TaskGroup::StartGroup);
        hook->Add(this, &TaskGroup::SetTaskPersistent);
    }
}

std::shared_ptr<TaskGroup> TaskGroup::Add(TaskPtr task) {
    taskList.push_back(std::move(task));
    return std::static_pointer_cast<TaskGroup>(shared_from_this());
}

void TaskGroup::StartGroup() {
    for (const TaskPtr& child : taskList) {
        child->onCompleteInternal.Add(this, &TaskGroup::CompleteGroup);
        child->onCancelInternal.Add(this, &TaskGroup::CancelGroup);
        // A group's stepCount is the number of children that have really begun, so one that never
        // gets past Begin's early checks is not waited for.
        child->onStartInternal.Add(this, &TaskGroup::IncrementStepCount);
        child->Start();
    }
}

void TaskGroup::CompleteGroup() {
    // The third of three children finds 2 + 1 >= 3. Zeroing stepCount before Complete lets a
    // looping group count its restarted children from nothing, and Complete's own test still
    // passes, as 3 >= 0.
    if (currentStepCount + 1 >= stepCount) {
        RemoveOnComplete();
        stepCount = 0;
    }
    Complete();
}

// Finished children and those still in their start delay are cancelled too, whereas CancelSequence
// picks out the running ones.
void TaskGroup::CancelGroup() {
    stepCount = 0;
    for (const TaskPtr& child : taskList) {
        if (!child->isCanceled)
            child->Cancel();
    }
    if (!isCanceled)
        Cancel();
}

void TaskGroup::ClearTasks() {
    for (const TaskPtr& child : taskList) {
        child->onCompleteInternal.Remove(this, &TaskGroup::CompleteGroup);
        child->onCancelInternal.Remove(this, &TaskGroup::CancelGroup);
        child->onStartInternal.Remove(this, &TaskGroup::IncrementStepCount);
    }
}

TaskPtr ZKTask::CreateTask(const TaskCondition& completionPredicate) {
    return std::make_shared<Step>(completionPredicate);
}

TaskPtr ZKTask::CreateTask(TaskableAction& source) {
    return std::make_shared<Step>(source);
}

TaskPtr ZKTask::CreateTask(const Ref<ITaskableAction>& source) {
    return std::make_shared<Step>(source);
}

std::shared_ptr<Sequence> ZKTask::Sequence() {
    // Qualified because the plain name means this function here.
    return std::make_shared<Zorvik::Sequence>();
}

std::shared_ptr<TaskGroup> ZKTask::Group() {
    return std::make_shared<TaskGroup>();
}

int ZKTask::CancelAll() {
    return TaskManager::Instance()->CancelAll();
}

} // namespace Zorvik
