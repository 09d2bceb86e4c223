/*
 * Runs the show and hide of a window as routines, and adds what panels, popups and tap-out buttons
 * need around them. ShowWindow and HideWindow stop any running sequence, then start ShowCR or
 * HideCR, which wait out the delay, move the modal and containers through Animate and end in a
 * finish hook. That hook gives clicks back after a show; after a hide it announces the close, and
 * panels and popups go on to deal with UIManager.
 */
#include "ui/windows/AUIWindow.h"

#include "core/loading/ApplicationManager.h"
#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTween.h"
#include "ui/Links.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {

void AUIWindow::Describe(Fields& fields) {
    UICanvasParent::Describe(fields);
    fields.Required("m_blockClickGO", m_blockClickGO);
    fields("m_modalCanvasGroup", m_modalCanvasGroup);
    fields("m_modalFadeDuration", m_modalFadeDuration);
    fields("m_disableLayoutWithCanvas", m_disableLayoutWithCanvas);
    fields("m_getDisabledLayoutComponents", m_getDisabledLayoutComponents);
    fields("m_childrenLayoutList", m_childrenLayoutList);
    fields("m_RectTfmVisibilityList", m_RectTfmVisibilityList);
    fields("m_overrideDurations", m_overrideDurations);
    fields("m_showDuration", m_showDuration);
    fields("m_hideDuration", m_hideDuration);
}

GameAssets& AUIWindow::gameAssets() {
    return ApplicationManager::assets();
}

GameDatas& AUIWindow::gameData() {
    return ApplicationManager::datas();
}

void AUIWindow::OnCreate() {
    if (m_modalCanvasGroup) {
        // The alpha set up in the scene becomes the shown value. It must be read before the first
        // reset to hidden, which would leave 0 to be read.
        m_modalAlphaOffOn = {0, m_modalCanvasGroup->alpha};
        if (m_modalAlphaOffOn.y == 0)
            Log::Error(this, "Modal alpha is 0 in {}plz set another value > 0", Name());
    }
    // A list given in the fields is kept; the search runs only for an empty one.
    if (m_childrenLayoutList.empty() && m_disableLayoutWithCanvas)
        FillLayoutList();
}

bool AUIWindow::CanClick() const {
    // The blocking object is the only record of this state, so switching it directly also changes
    // the answer.
    return !m_blockClickGO->IsActive();
}

void AUIWindow::SetCanClick(bool canClick) {
    m_blockClickGO->SetActive(!canClick);
}

void AUIWindow::ShowWindow(float delay, bool instant) {
    StopSequences();
    StartSequence(m_showRoutine, ShowCR(delay, instant));
}

// A stopped sequence never reaches its finish hook: a hide cut short by a show does not fire
// onWindowClosed.
void AUIWindow::HideWindow(float delay, bool instant) {
    StopSequences();
    StartSequence(m_hideRoutine, HideCR(delay, instant));
}

void AUIWindow::StartSequence(RoutineHandle& handle, Routine sequence) {
    const RoutineHandle started = StartRoutine(std::move(sequence));
    // An instant sequence is over already, and its end hook may have started another.
    if (started.IsRunning())
        handle = started;
}

void AUIWindow::StopSequences() const {
    m_showRoutine.Stop();
    m_hideRoutine.Stop();
}

Routine AUIWindow::ShowCR(float delay, bool instant) {
    if (!UsesPanelRoutine())
        SetCanClick(false);
    // With no delay nothing is awaited here, so an instant show can finish within the call to
    // ShowWindow.
    if (delay != 0)
        co_await RealSeconds(delay);
    if (!UsesPanelRoutine())
        OnShowStarted();
    co_await Animate(true, instant);
    OnShowFinished();
}

Routine AUIWindow::HideCR(float delay, bool instant) {
    // Every hide blocks clicks, on the panel routine too, and its end does not unblock them; the
    // next finished show does.
    SetCanClick(false);
    if (delay != 0)
        co_await RealSeconds(delay);
    if (!UsesPanelRoutine())
        OnHideStarted();
    co_await Animate(false, instant);
    OnHideFinished();
}

Routine AUIWindow::Animate(bool visible, bool instant) {
    if (instant) {
        SetModalVisible(visible, 0);
        SetContainersVisible(visible, 0.0f);
        co_return;
    }
    const float duration = visible ? m_showDuration : m_hideDuration;
    SetModalVisible(visible, m_modalFadeDuration);
    SetContainersVisible(visible, m_overrideDurations ? std::optional(duration) : std::nullopt);
    // The wait uses the window's duration even when containers take their own. With a wait of 0.3,
    // a container that takes 0.5 is still moving when the finish hook runs.
    co_await RealSeconds(duration);
}

void AUIWindow::SetModalVisible(bool visible, float duration) {
    if (!m_modalCanvasGroup)
        return;
    // A fade still running from the other direction would keep writing over the new alpha.
    m_modalTween.Kill();
    const float alpha = visible ? m_modalAlphaOffOn.y : m_modalAlphaOffOn.x;
    if (duration == 0)
        m_modalCanvasGroup->alpha = alpha;
    else
        m_modalTween = UiTween::Fade(m_modalCanvasGroup, alpha, duration).SetRealTime();
}

void AUIWindow::SetContainersVisible(bool visible, std::optional<float> duration) {
    for (const Ref<ARectTransformVisibility>& container : m_RectTfmVisibilityList)
        container->SetVisible(visible, duration);
}

void AUIWindow::ResetToHiddenValue() {
    SetModalVisible(false, 0);
    SetContainersVisible(false, 0.0f);
}

void AUIWindow::FillLayoutList() {
    m_childrenLayoutList.clear();
    for (const Ref<LayoutGroup>& group : GetComponentsInChildren<LayoutGroup>(Inactive::Include)) {
        // Disabled groups are left out by default, since SetLayoutsEnabled would otherwise switch
        // them on with the canvas.
        if (group->IsEnabled() || m_getDisabledLayoutComponents)
            m_childrenLayoutList.emplace_back(group);
    }
}

// onWindowOpened comes last, so its listeners find the poses reset and the layouts on.
void AUIWindow::OnEnableCanvas() {
    ResetToHiddenValue();
    UICanvasParent::OnEnableCanvas();
    SetLayoutsEnabled(true);
    onWindowOpened();
}

void AUIWindow::OnDisableCanvas() {
    UICanvasParent::OnDisableCanvas();
    SetLayoutsEnabled(false);
}

void AUIWindow::SetLayoutsEnabled(bool isEnabled) const {
    if (!m_disableLayoutWithCanvas)
        return;
    for (const Ref<Component>& layout : m_childrenLayoutList) {
        // A reference in the list may be empty, so each is tested first.
        if (layout)
            layout->SetEnabled(isEnabled);
    }
}

void AUIPanel::OnHideFinished() {
    AUIWindow::OnHideFinished();
    SetCanvasEnable(false);
    const Ref<UIManager> manager = UIManager::Instance();
    // A panel that is no longer the current one must not report itself closed, and the manager may
    // be absent.
    if (manager && manager->currentPanel() == this)
        manager->OnPanelClosed(this);
}

// Unlike a panel, a popup leaves its canvas on here and reports without a check, so the manager
// must exist when the hide ends.
void AUIPopup::OnHideFinished() {
    AUIWindow::OnHideFinished();
    UIManager::Instance()->OnPopupClosed(this);
}

void AClosablePopup::Describe(Fields& fields) {
    AUIPopup::Describe(fields);
    fields("m_closeButton", m_closeButton);
}

void AClosablePopup::OnCreate() {
    // The base step records the modal's alpha and gathers the layouts, so overrides must keep
    // calling it.
    AUIPopup::OnCreate();
    if (m_closeButton)
        m_closeButton->onClick.Add(this, &AClosablePopup::OnCloseButtonPressed);
}

void TapOutBtn::Describe(Fields& fields) {
    fields("m_btn", m_btn);
    fields("m_window", m_window);
}

void TapOutBtn::OnLink() {
    LinkSibling(*this, m_btn);
    // A window set in the fields wins; otherwise the search goes up the parents, inactive ones
    // included.
    if (!m_window)
        m_window = GetComponentInParent<AUIWindow>(Inactive::Include);
}

void TapOutBtn::OnCreate() {
    m_btn->onClick.Add(this, &TapOutBtn::OnClick);
}

void TapOutBtn::OnClick() {
    // Taps during a show or hide are ignored; during a hide, another Close would start the
    // sequence over.
    if (m_window->CanClick())
        m_window->Close();
}

} // namespace Zorvik
