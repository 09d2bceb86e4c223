#pragma once

#include "core/loading/LoadingElement.h"
#include "progression/guidance/Task.h"

namespace Zorvik {

class DirectionalLine;
class TaskTutorialUI;

/// Hosts the running tasks and their waits, links them to the save, and owns what they show: arrows, line and overlay.
class TaskManager : public Manager<TaskManager> {
public:
    void Describe(Fields& fields) override;

    /// Waits for the end of the task's running step.
    void HandleTask(Task& task);
    void HandleCancel(Task& task);
    void StopCancelCoroutine(Task& task) { task.m_cancelWatch.Stop(); }
    /// False only for no task.
    bool CancelTask(const TaskPtr& task);
    /// Cancels the latest first, and says how many times it did.
    int CancelAll();
    /// Whether the first listed task with that id is still at work.
    bool ContainsDescriptionID(std::string_view description) const;

    /// The caller ends the arrow with ArrowInstance::Destroy.
    Ref<ArrowInstance> CreateArrow(const Ref<Transform>& target, const Ref<Transform>& source, bool useTargetArrow,
                                   bool useSourceArrow, const Ref<ArrowInstance>& overrideArrow = {});
    void DirectionalLineShow(const Ref<Transform>& target, const Ref<Transform>& source, bool useLine,
                             bool useSelector);
    void DirectionalLineHide();

    // These pass on to the TaskTutorialUI.
    void ShowModal(bool blockRaycast, std::optional<float> alpha = {}, std::optional<float> duration = {});
    void HideModal();
    void ClearAllUITutorial();
    void HighlightContent(const std::vector<Ref<RectTransform>>& contentToHighlight);
    bool IsUsingHand() const;
    void ShowHotspotFocus(Vec2 screenPos, const std::optional<HandFocusSettings>& overrideSettings = {});
    void ShowHotspotFocus(const Ref<RectTransform>& target,
                          const std::optional<HandFocusSettings>& overrideSettings = {});
    void ShowHandDrag(Vec2 fromScreenPos, Vec2 toScreenPos,
                      const std::optional<HandDragSettings>& overrideSettings = {});
    void CreateHighlightedHoles(const std::vector<UIHolesParameters>& holes);
    void ShowBottomText(std::string_view text, const std::optional<BottomTextParameter>& overrideParameter = {});
    void OnBorderComputed(Vec2 size);

    /// The running tasks, in the order in which they started.
    std::vector<TaskPtr> totalTaskList;

protected:
    void OnLoad() override;

private:
    static Routine WatchCompletion(TaskPtr task);
    static Routine WatchCancel(TaskPtr task);

    Ref<ArrowInstance> m_arrowInstancePrefab;
    Ref<TaskTutorialUI> m_taskTutorialUI;
    Ref<DirectionalLine> m_directionalLine;
    /// Shows the border that the arrows take for the edge of the screen.
    bool m_debug = false;
};

} // namespace Zorvik
