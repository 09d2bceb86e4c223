/*
 * Runs the two screens that follow a level. Each moves a button group alongside the window's own
 * show and hide routines, and waits out the delay itself before passing 0 on to the base, so that
 * it isn't waited twice. On the win panel the end of the buttons' animation opens the main panel;
 * on the lose popup it leads either back to the game or to the main panel.
 */
#include "screens/results/ResultScreens.h"

#include "engine/Essentials.h"
#include "engine/ui/AnimationSequence.h"
#include "screens/hud/MainPanel.h"
#include "screens/results/BtnGroups.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {
namespace {

constexpr uint64_t kWinGain = 100;
constexpr float kButtonsDelay = 1;
constexpr float kMainPanelDelayAfterWin = 0.7f;
constexpr float kMainPanelDelayAfterLoss = 0.5f;
constexpr float kReviveDelay = 1;

void MoveButtons(ABtnGroup& buttons, bool visible, bool instant) {
    // An instant move passes a duration of 0, and any other leaves the duration to the group. The
    // delay depends on the direction alone: 1 second for a show, 0 for a hide.
    buttons.SetVisible(visible, instant ? std::optional(0.0f) : std::nullopt, visible ? kButtonsDelay : 0);
}

} // namespace

void WinPanel::Describe(Fields& fields) {
    AUIPanel::Describe(fields);
    fields.Required("m_titleSequencer", m_titleSequencer);
    fields.Required("m_btnGroup", m_btnGroup);
}

void WinPanel::OnCreate() {
    AUIPanel::OnCreate();
    m_btnGroup->onAnimationEnded.Add(this, &WinPanel::GoBackToMainPanel);
    m_btnGroup->onSetCanClickAction.Add(this, &WinPanel::SetCanClick);
}

void WinPanel::Init() const {
    m_btnGroup->Init(kWinGain);
}

void WinPanel::GoBackToMainPanel() const {
    UIManager::Instance()->OpenPanelWithFade<MainPanel>({}, kMainPanelDelayAfterWin);
}

void WinPanel::ResetToHiddenValue() {
    AUIPanel::ResetToHiddenValue();
    m_btnGroup->ResetToHiddenState();
    m_titleSequencer->Rewind();
}

Routine WinPanel::ShowCR(float delay, bool instant) {
    if (delay != 0)
        co_await RealSeconds(delay);
    m_titleSequencer->Play();
    MoveButtons(*m_btnGroup, true, instant);
    co_await AUIPanel::ShowCR(0, instant);
}

Routine WinPanel::HideCR(float delay, bool instant) {
    SetCanClick(false);
    if (delay != 0)
        co_await RealSeconds(delay);
    if (!instant)
        m_titleSequencer->PlayBackwards();
    MoveButtons(*m_btnGroup, false, instant);
    // OnHideFinished is held back until both the panel's animation and the title's backwards run
    // are over. An instant hide never starts the title, and so doesn't wait for it.
    co_await Animate(false, instant);
    while (!instant && m_titleSequencer->IsPlaying())
        co_await NextFrame();
    OnHideFinished();
}

void LosePopup::Describe(Fields& fields) {
    AUIPopup::Describe(fields);
    fields.Required("m_btnGroup", m_btnGroup);
}

void LosePopup::OnCreate() {
    AUIPopup::OnCreate();
    m_btnGroup->onAnimationEnded.Add(this, &LosePopup::OnBtnClicked);
}

void LosePopup::OnBtnClicked() {
    // Clicks stop first because both ways out take time. A validated video closes the popup after
    // 1 second; otherwise it stays up until the fade reports back to OnFadeInFinished, which
    // closes it at once.
    SetCanClick(false);
    if (m_btnGroup->RVValidated())
        Close(kReviveDelay);
    else
        UIManager::Instance()->OpenPanelWithFade<MainPanel>({this, &LosePopup::OnFadeInFinished},
                                                            kMainPanelDelayAfterLoss);
}

void LosePopup::ResetToHiddenValue() {
    AUIPopup::ResetToHiddenValue();
    m_btnGroup->ResetToHiddenState();
}

Routine LosePopup::ShowCR(float delay, bool instant) {
    if (delay != 0)
        co_await RealSeconds(delay);
    MoveButtons(*m_btnGroup, true, instant);
    co_await AUIPopup::ShowCR(0, instant);
}

Routine LosePopup::HideCR(float delay, bool instant) {
    SetCanClick(false);
    if (delay != 0)
        co_await RealSeconds(delay);
    MoveButtons(*m_btnGroup, false, instant);
    co_await AUIPopup::HideCR(0, instant);
}

} // namespace Zorvik
