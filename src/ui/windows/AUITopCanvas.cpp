/*
 * Shows and hides a HUD layer through its visibility animator, and can switch the canvas off once
 * a hide has ended. SetVisible prepares the object and canvas before it starts the animation,
 * while OnRegister puts the layer in its starting state without one.
 */
#include "ui/windows/AUITopCanvas.h"

#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "ui/Links.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

void AUITopCanvas::Describe(Fields& fields) {
    UICanvasParent::Describe(fields);
    fields.Required("m_rectVisbility", m_rectVisbility);
    fields("m_visibleAtStart", m_visibleAtStart);
    fields("m_setCanvasEnableWithVisibility", m_setCanvasEnableWithVisibility);
}

void AUITopCanvas::CreateWindowElements() {
    m_canvas = GetOrAddComponent<Canvas>(*this);
}

void AUITopCanvas::SetVisible(bool visible, std::optional<float> duration, float delay, const Callback<>& onFinish) {
    // The preparation comes first so that DisableCanvas is already subscribed if the animation
    // ends at once.
    PrepareVisibility(visible);
    m_rectVisbility->SetVisible(visible, duration, delay, onFinish);
}

void AUITopCanvas::PrepareVisibility(bool visible) {
    m_visible = visible;
    if (visible)
        SetObjectActive(true);
    if (m_setCanvasEnableWithVisibility) {
        // Removing the old subscription keeps repeated hides from adding it twice, and keeps a
        // show from being followed by a canvas switch-off left over from an earlier hide.
        m_rectVisbility->onTweenFinishAction.Remove(this, &AUITopCanvas::DisableCanvas);
        if (visible)
            SetCanvasEnable(true);
        else
            m_rectVisbility->onTweenFinishAction.Add(this, &AUITopCanvas::DisableCanvas);
    }
}

// Moves only the animator: m_visible, the object's active state and the canvas stay as they were.
void AUITopCanvas::ResetToHiddenState() {
    m_rectVisbility->SetVisible(false, 0.0f);
}

void AUITopCanvas::DisableCanvas() {
    m_rectVisbility->onTweenFinishAction.Clear();
    SetCanvasEnable(false);
}

void AUITopCanvas::OnRegister() {
    if (m_visibleAtStart)
        SetVisible(true, 0.0f);
    else
        ResetToHiddenState();
}

} // namespace Zorvik
