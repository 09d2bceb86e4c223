/*
 * Runs the waiting side of tasks: coroutines watch the conditions that complete or cancel a task,
 * and a cancel tears the task down in a fixed order. HandleTask and HandleCancel start those
 * coroutines and keep the handles inside the task, so that CancelTask can stop them before it
 * raises the task's callbacks. Loading connects the static events of Task to the current save
 * data. The presentation methods create arrows, or pass calls on to one directional line and one
 * overlay that the tasks share.
 */
#include "progression/guidance/TaskManager.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "progression/guidance/ArrowInstance.h"
#include "progression/guidance/DirectionalLine.h"
#include "progression/guidance/TaskTutorialUI.h"

namespace Zorvik {

void TaskManager::Describe(Fields& fields) {
    fields.Required("m_arrowInstancePrefab", m_arrowInstancePrefab);
    fields.Required("m_taskTutorialUI", m_taskTutorialUI);
    fields.Required("m_directionalLine", m_directionalLine);
    fields("m_debug", m_debug);
}

void TaskManager::OnLoad() {
    const Ref<GameDatas> datas = GameDatas::current();
    Task::onMilestoneClear.Add(datas, &GameDatas::OnMilestoneClear);
    Task::onMilestoneSet.Add(datas, &GameDatas::OnMilestoneSet);
    // The lambda returns nothing, so the answer travels back through the step reference, which
    // overwrites the caller's variable.
    Task::onMilestoneRead.Add(datas,
                              [datas](const std::string& key, int& step) { step = datas->OnMilestoneRead(key); });
    Task::onTaskCompletedPermanent.Add(datas, &GameDatas::OnTaskCompletedPermanent);
    m_loadingElement->EndLoading(true);
}

// An Action task has no completion wait and counts as handled at once. Any other type gets a
// coroutine with its own TaskPtr, which keeps the task alive for as long as the wait lasts.
void TaskManager::HandleTask(Task& task) {
    if (task.type == Task::Type::Action)
        task.isHandled = true;
    else
        task.m_completionWatch = StartRoutine(WatchCompletion(task.shared_from_this()));
}

void TaskManager::HandleCancel(Task& task) {
    task.m_cancelWatch = StartRoutine(WatchCancel(task.shared_from_this()));
}

// The task is taken by value so that the coroutine frame shares its ownership: condition refers
// into the task across suspensions.
Routine TaskManager::WatchCompletion(TaskPtr task) {
    co_await NextFrame();
    // Until this frame, NowOrAtStepStart still queues what the setters want to show; from here on
    // it shows it at once.
    task->isHandled = true;
    const TaskCondition& condition = task->completeWaitUntil;
    co_await Until([&] { return condition.Holds() || condition.IsOrphaned(); });
    // Tested before completing, so a condition that holds and is orphaned at the same moment
    // cancels the task.
    if (condition.IsOrphaned())
        task->Cancel();
    else
        task->Complete();
}

Routine TaskManager::WatchCancel(TaskPtr task) {
    co_await NextFrame();
    const TaskCondition& condition = task->cancelWaitUntil;
    // An orphaned cancel condition ends the task just as a fulfilled one does.
    co_await Until([&] { return condition.Holds() || condition.IsOrphaned(); });
    task->Cancel();
}

bool TaskManager::CancelTask(const TaskPtr& task) {
    if (!task)
        return false;
    // The argument may be an entry of the list, or a member that a callback clears.
    const TaskPtr held = task; // NOLINT(performance-unnecessary-copy-initialization)
    // Both waits stop before the callbacks run, so neither can end the task again during the
    // teardown.
    held->m_completionWatch.Stop();
    StopCancelCoroutine(*held);
    // Set ahead of the callbacks, so that they can tell a cancel from a normal step end.
    held->isCanceled = true;
    held->onStepEnd();
    held->onStepEndInternal();
    held->onCancelInternal();
    held->onCancel();
    // Reset follows the callbacks, which therefore still see the state of the cancelled step.
    held->Reset();
    RemoveFirst(totalTaskList, held);
    return true;
}

int TaskManager::CancelAll() {
    // The starting size caps the loop, because a callback may add tasks while it runs. With three
    // tasks whose cancels each start another, it stops after three cancels instead of running on.
    const auto limit = std::ssize(totalTaskList);
    int count = 0;
    while (count < limit && !totalTaskList.empty())
        count += CancelTask(totalTaskList.back());
    return count;
}

bool TaskManager::ContainsDescriptionID(std::string_view description) const {
    // The search stops at the first match, whatever its state; an empty id is rejected below even
    // if a listed task has an empty description.
    const auto found = std::ranges::find(totalTaskList, description, &Task::description);
    return !description.empty() && found != totalTaskList.end() && !(*found)->isCompleted;
}

Ref<ArrowInstance> TaskManager::CreateArrow(const Ref<Transform>& target, const Ref<Transform>& source,
                                            bool useTargetArrow, bool useSourceArrow,
                                            const Ref<ArrowInstance>& overrideArrow) {
    const Ref<ArrowInstance> arrow = Instantiate(overrideArrow ? overrideArrow : m_arrowInstancePrefab, GetTransform());
    // Subscribed before Init, so that a border computed during Init would already reach the
    // overlay.
    if (m_debug)
        arrow->onBorderComputed.Add(this, &TaskManager::OnBorderComputed);
    arrow->Init(target, source, useTargetArrow, useSourceArrow);
    return arrow;
}

void TaskManager::DirectionalLineShow(const Ref<Transform>& target, const Ref<Transform>& source, bool useLine,
                                      bool useSelector) {
    m_directionalLine->SetTarget(target, source, useLine, useSelector);
}

void TaskManager::DirectionalLineHide() {
    m_directionalLine->Hide();
}

void TaskManager::ShowModal(bool blockRaycast, std::optional<float> alpha, std::optional<float> duration) {
    m_taskTutorialUI->ShowModal(blockRaycast, alpha, duration);
}

void TaskManager::HideModal() {
    m_taskTutorialUI->HideModal();
}

void TaskManager::ClearAllUITutorial() {
    m_taskTutorialUI->Clear();
}

void TaskManager::HighlightContent(const std::vector<Ref<RectTransform>>& contentToHighlight) {
    m_taskTutorialUI->HighlightContent(contentToHighlight);
}

bool TaskManager::IsUsingHand() const {
    return m_taskTutorialUI->IsUsingHand();
}

void TaskManager::ShowHotspotFocus(Vec2 screenPos, const std::optional<HandFocusSettings>& overrideSettings) {
    m_taskTutorialUI->ShowHotSpotFocus(screenPos, overrideSettings);
}

void TaskManager::ShowHotspotFocus(const Ref<RectTransform>& target,
                                   const std::optional<HandFocusSettings>& overrideSettings) {
    m_taskTutorialUI->ShowHotSpotFocus(target, overrideSettings);
}

void TaskManager::ShowHandDrag(Vec2 fromScreenPos, Vec2 toScreenPos,
                               const std::optional<HandDragSettings>& overrideSettings) {
    m_taskTutorialUI->ShowHandDrag(fromScreenPos, toScreenPos, overrideSettings);
}

void TaskManager::CreateHighlightedHoles(const std::vector<UIHolesParameters>& holes) {
    m_taskTutorialUI->CreateHighlightedHoles(holes);
}

void TaskManager::ShowBottomText(std::string_view text, const std::optional<BottomTextParameter>& overrideParameter) {
    m_taskTutorialUI->ShowBottomText(text, overrideParameter);
}

void TaskManager::OnBorderComputed(Vec2 size) {
    m_taskTutorialUI->OnBorderComputed(size);
}

} // namespace Zorvik
