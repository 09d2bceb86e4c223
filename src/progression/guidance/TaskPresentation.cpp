// The setters of Task that show something to the player.
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "progression/guidance/ArrowInstance.h"
#include "progression/guidance/Task.h"
#include "progression/guidance/TaskManager.h"

namespace Zorvik {
namespace {

// Dereferences the instance unchecked, so a manager must exist whenever this runs. The show
// lambdas call it when they execute, not when the setter is called.
TaskManager& Guide() {
    return *TaskManager::Instance();
}

} // namespace

// The first arrow definition wins: useArrow is set by the first call, and a second call logs an
// error and changes nothing. The captures are copies because the arrow may be created long after
// this call returns.
TaskPtr Task::SetArrow(const Ref<Transform>& target, const Ref<Transform>& source, bool useTargetArrow,
                       bool useSourceArrow, const Ref<ArrowInstance>& overrideArrow) {
    if (std::exchange(useArrow, true)) {
        Log::Error("An arrow definition already exist for this task");
        return shared_from_this();
    }
    // CancelTask raises this event too, so a cancelled step also loses its arrow. The member is
    // emptied before Destroy, and a step that ends before its arrow was made finds nothing to
    // destroy.
    onStepEndInternal.Add(this, [this] {
        if (arrow)
            std::exchange(arrow, nullptr)->Destroy();
    });
    return NowOrAtStepStart(
        [=, this] { arrow = Guide().CreateArrow(target, source, useTargetArrow, useSourceArrow, overrideArrow); });
}

TaskPtr Task::SetArrowTargetOffset(Vec3 offset) {
    return AdjustArrow(false, [offset](ArrowInstance& shown) { shown.SetTargetOffset(offset); });
}

TaskPtr Task::SetArrowSourceOffset(float offset) {
    return AdjustArrow(false, [offset](ArrowInstance& shown) { shown.SetSourceOffset(offset); });
}

// Unlike the offsets, the scales are queued for the step start even if the step is already
// handled.
TaskPtr Task::SetArrowTargetScale(float scale) {
    return AdjustArrow(true, [scale](ArrowInstance& shown) { shown.SetTargetArrowScale(scale); });
}

TaskPtr Task::SetArrowSourceScale(float scale) {
    return AdjustArrow(true, [scale](ArrowInstance& shown) { shown.SetSourceArrowScale(scale); });
}

TaskPtr Task::SetDirectionalLine(const Ref<Transform>& target, const Ref<Transform>& source, bool useLine,
                                 bool useSelector) {
    // There is no autoClear choice here: the shared line is hidden at the step's end, whichever
    // task set it last.
    onStepEndInternal.Add(TaskManager::Instance(), &TaskManager::DirectionalLineHide);
    return NowOrAtStepStart([=] { Guide().DirectionalLineShow(target, source, useLine, useSelector); });
}

TaskPtr Task::SetModal(bool blockRaycast, bool autoClear, std::optional<float> alpha, std::optional<float> duration) {
    ClearUIOnEnd(autoClear, false);
    return NowOrAtStepStart([=] { Guide().ShowModal(blockRaycast, alpha, duration); });
}

// The veil and the rest of the overlay are cleared by separate calls, so a step can drop one and
// leave the other on screen. With both flags false nothing is registered.
TaskPtr Task::ClearUIOnEnd(bool clearModal, bool clearUITutorials) {
    if (clearModal)
        onStepEndInternal.Add(TaskManager::Instance(), &TaskManager::HideModal);
    if (clearUITutorials)
        onStepEndInternal.Add(TaskManager::Instance(), &TaskManager::ClearAllUITutorial);
    return shared_from_this();
}

TaskPtr Task::SetHighlightedUIContent(bool autoClear, const std::vector<Ref<RectTransform>>& content) {
    return ShowOnOverlay(autoClear, [content] { Guide().HighlightContent(content); });
}

TaskPtr Task::SetHandHotSpot(Vec2 screenPos, bool autoClear, const std::optional<HandFocusSettings>& settings) {
    return ShowHand(HandMode::Focus, autoClear, [=] { Guide().ShowHotspotFocus(screenPos, settings); });
}

TaskPtr Task::SetHandHotSpot(const Ref<RectTransform>& target, bool autoClear,
                             const std::optional<HandFocusSettings>& settings) {
    return ShowHand(HandMode::Focus, autoClear, [=] { Guide().ShowHotspotFocus(target, settings); });
}

TaskPtr Task::SetHandDrag(Vec2 fromScreenPos, Vec2 toScreenPos, bool autoClear,
                          const std::optional<HandDragSettings>& settings) {
    return ShowHand(HandMode::Drag, autoClear, [=] { Guide().ShowHandDrag(fromScreenPos, toScreenPos, settings); });
}

TaskPtr Task::SetHighlightedHoles(std::optional<float> overrideModalAlpha, bool autoClear,
                                  const std::vector<UIHolesParameters>& holes) {
    ShowOnOverlay(autoClear, [=] {
        // The veil comes first, blocking raycasts, since the holes are openings in it. No duration
        // is given, so the overlay's preferred fade time applies.
        Guide().ShowModal(true, overrideModalAlpha);
        Guide().CreateHighlightedHoles(holes);
    });
    // ShowOnOverlay arranges the removal of the holes but leaves the veil, which needs its own
    // handler.
    return ClearUIOnEnd(autoClear, false);
}

TaskPtr Task::SetBottomText(const std::string& text, bool autoClear,
                            const std::optional<BottomTextParameter>& parameter) {
    // The lambda keeps its own std::string; ShowBottomText takes a view, which must still point at
    // live text when a queued call runs.
    return ShowOnOverlay(autoClear, [=] { Guide().ShowBottomText(text, parameter); });
}

// Decides when a setter takes effect: a handled task shows the change at once, while an earlier
// call waits in onStepStartInternal.
TaskPtr Task::NowOrAtStepStart(std::function<void()> show) {
    if (isHandled)
        show();
    else
        onStepStartInternal.Add(this, std::move(show));
    return shared_from_this();
}

// Needs SetArrow to have been called first; otherwise it logs an error and drops the change. The
// arrow is looked up when apply runs, so a change queued before the arrow exists can still reach
// it.
TaskPtr Task::AdjustArrow(bool waitsForStepStart, const std::function<void(ArrowInstance&)>& adjust) {
    // Captures adjust by copy, as the reference parameter would be gone by the time a queued call
    // runs.
    const auto apply = [this, adjust] {
        if (arrow)
            adjust(*arrow);
    };
    if (!useArrow)
        Log::Error("This Task Doesn't use arrow yet");
    else if (waitsForStepStart)
        onStepStartInternal.Add(this, apply);
    else
        NowOrAtStepStart(apply);
    return shared_from_this();
}

// However many things a step shows, the overlay is cleared once at its end.
TaskPtr Task::ShowOnOverlay(bool autoClear, std::function<void()> show) {
    // The flag is touched only when autoClear is true, because && stops early. Calls with false,
    // true, true therefore register the clear on the second call and skip it on the third.
    ClearUIOnEnd(false, autoClear && !std::exchange(useUITutorial, true));
    return NowOrAtStepStart(std::move(show));
}

TaskPtr Task::ShowHand(HandMode mode, bool autoClear, std::function<void()> show) {
    // The first mode holds for the task: after Focus, a Drag request is logged and dropped before
    // it registers any clearing. Repeating the same mode is allowed.
    if (handMode != HandMode::None && handMode != mode) {
        Log::Info("This Task already use a hand of a different mode - {}", EnumName(handMode));
        return shared_from_this();
    }
    handMode = mode;
    return ShowOnOverlay(autoClear, std::move(show));
}

} // namespace Zorvik
