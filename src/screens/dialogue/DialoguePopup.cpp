/*
 * Plays a dialogue page by page in a popup that may first have to wait in a queue. Open leads to
 * Init, which calls Begin at once or leaves that to ShowCR; Begin prepares the screen and shows
 * step 0. From then on SetDialogueIndex is the one way to change page: it replaces the running
 * DisplayStep routine, or ends the dialogue beyond the last step. EndDialog starts the closing,
 * and OnHideFinished restores time and forgets the speakers.
 */
#include "screens/dialogue/DialoguePopup.h"

#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/ui/Text.h"
#include "screens/dialogue/DialogueCharacter.h"
#include "screens/dialogue/DialoguePopupSide.h"
#include "screens/hud/GamePanel.h"
#include "screens/hud/MainPanel.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/buttons/ZorvikButtonAddons.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {
namespace {

constexpr float kBlinkDuration = 1.5f;

} // namespace

void DialoguePopup::Describe(Fields& fields) {
    AUIPopup::Describe(fields);
    fields("m_setTimeScaleToZero", m_setTimeScaleToZero);
    fields.Required("m_SideArray", m_SideArray);
    fields.Required("m_bodyText", m_bodyText);
    fields.Required("m_pageCount", m_pageCount);
    fields.Required("m_nextBtn", m_nextBtn);
    fields("m_previousBtn", m_previousBtn);
    fields("m_closeDialogueBtn", m_closeDialogueBtn);
    fields.Required("m_nextBtnGraphicArray", m_nextBtnGraphicArray);
    fields("m_textAnimationDurationPerCharacter", m_textAnimationDurationPerCharacter);
    fields("m_dialogueDataDebug", m_dialogueDataDebug);
}

void DialoguePopup::Check(ContentCheck& check) {
    // The sizes come first, because front and back below need entries to look at. The rest of the
    // class indexes both arrays with 0 and 1 and relies on this.
    if (m_SideArray.size() != 2 || m_nextBtnGraphicArray.size() != 2)
        check.Error("m_SideArray and m_nextBtnGraphicArray need two entries each");
    else if (!m_SideArray.front()->m_isLeftSide || m_SideArray.back()->m_isLeftSide)
        check.Error("m_SideArray lists the left side, then the right");
}

void DialoguePopup::OnCreate() {
    AUIPopup::OnCreate();
    m_nextBtn->onClick.Add(this, &DialoguePopup::OnClickNext);
    // This button and the closing one are optional in the content, unlike the next button.
    if (m_previousBtn)
        m_previousBtn->onClick.Add(this, &DialoguePopup::OnClickPrevious);
    if (m_closeDialogueBtn)
        m_closeDialogueBtn->onClick.Add(this, &DialoguePopup::EndDialog);
}

void DialoguePopup::SetCameras(const Ref<Camera>& left, const Ref<Camera>& right) const {
    m_SideArray.front()->SetCamera(left);
    m_SideArray.back()->SetCamera(right);
}

Ref<DialoguePopup> DialoguePopup::Open(const Ref<DialogueData>& dialogueData) {
    const Ref<DialoguePopup> popup = UIManager::Instance()->OpenPopup<DialoguePopup>();
    if (popup)
        popup->Init(dialogueData);
    return popup;
}

void DialoguePopup::Init(const Ref<DialogueData>& dialogueData) {
    m_dialogueData = dialogueData;
    // A canvas that is still disabled means that the popup is queued. Beginning now would stop
    // time and switch panels before its turn.
    m_isWaitingForTurn = !CanvasEnabled();
    if (!m_isWaitingForTurn)
        Begin();
}

Routine DialoguePopup::ShowCR(float delay, bool instant) {
    // Reading the flag also clears it, so a dialogue that Init has already begun isn't started a
    // second time. Begin runs before the base routine, so the first page is set up before the
    // popup appears.
    if (std::exchange(m_isWaitingForTurn, false))
        Begin();
    co_await AUIPopup::ShowCR(delay, instant);
}

void DialoguePopup::Begin() {
    UIManager::Instance()->OpenPanel<MainPanel>();
    if (m_setTimeScaleToZero)
        Time::SetScale(0);
    // Hidden at once, so that no speaker of an earlier dialogue is seen fading out.
    for (const Ref<DialoguePopupSide>& side : m_SideArray)
        side->Hide(true);
    m_nextBtn->SetVisible(true, 0.0f);
    m_typing.m_skipAnimationEnable = false;
    m_dialogueIndex = -1;
    SetDialogueIndex(0);
}

const DialogueData::DialogueStep& DialoguePopup::CurrentDialogueStep() const {
    return m_dialogueData->dialogSteps.At(m_dialogueIndex);
}

void DialoguePopup::SetDialogueIndex(int index) {
    // Also covers a dialogue without steps: Begin asks for step 0, 0 >= 0 holds, and the popup
    // closes again.
    if (index >= m_dialogueData->StepCount())
        return EndDialog();
    m_dialogueIndex = std::max(index, 0);
    // Two routines would otherwise type into the same text.
    m_dialogueCR.Stop();
    m_dialogueCR = StartRoutine(DisplayStep());
}

Routine DialoguePopup::DisplayStep() {
    // This reference points into m_dialogueData and is kept across the wait, so the steps must not
    // be replaced while the text is being typed.
    const DialogueData::DialogueStep& step = CurrentDialogueStep();
    ShowSpeaker(step);
    ShowPageControls();
    m_nextBtn->VFXAddon()->StopBlink(0);
    co_await m_typing.Type(m_bodyText, &step, m_textAnimationDurationPerCharacter);
    // Reached only when the typing has finished, so the blinking tells the player that the page is
    // complete.
    m_nextBtn->VFXAddon()->SetBlink(kBlinkDuration);
}

void DialoguePopup::ShowSpeaker(const DialogueData::DialogueStep& step) const {
    DialogueCharacter& character = step.dialogueCharacter();
    // Listeners hear of the character before its side is shown, so they can prepare the figure
    // first.
    onSetupDialogueCharacterAction(character, step.isLeftSide, EnumName(step.characterAnimationTrigger));

    const bool isAtOnce = m_typing.m_skipAnimationEnable;
    // Index 0 is the left side. A speaker on the left makes index 1 the listener, and the reverse.
    m_SideArray[step.isLeftSide ? 0 : 1]->SetNewDialogue(character, isAtOnce);
    DialoguePopupSide& listener = *m_SideArray[step.isLeftSide ? 1 : 0];
    if (step.hideOtherSide)
        listener.Hide(isAtOnce);
    else
        listener.SetTransparent(isAtOnce);
    m_bodyText->color = character.textColor;
}

void DialoguePopup::ShowPageControls() const {
    const int count = m_dialogueData->StepCount();
    // Counted from 1 for the player: index 2 of 3 steps shows 3/3. A single page shows no count.
    m_pageCount->SetText(count < 2 ? "" : fmt::format("{}/{}", m_dialogueIndex + 1, count));
    if (m_previousBtn) {
        m_previousBtn->SetIsInteractable(m_dialogueIndex > 0);
        m_previousBtn->SetVisible(m_dialogueIndex > 0);
    }
    const bool isLast = m_dialogueIndex >= count - 1;
    m_nextBtnGraphicArray[0]->SetActive(!isLast);
    m_nextBtnGraphicArray[1]->SetActive(isLast);
}

void DialoguePopup::OnClickNext() {
    // A click that hurries the typing is used up by that; the following one turns the page. On the
    // last page, the next index equals the count and ends the dialogue.
    if (!m_typing.TryHurry())
        SetDialogueIndex(m_dialogueIndex + 1);
}

void DialoguePopup::OnClickPrevious() {
    if (m_dialogueIndex <= 0)
        return;
    // Set before the step changes, because ShowSpeaker reads it to bring in the sides without
    // animation.
    m_typing.m_skipAnimationEnable = true;
    SetDialogueIndex(m_dialogueIndex - 1);
}

void DialoguePopup::EndDialog() {
    // The sides leave with their animation while the popup closes. They keep their saved
    // characters until OnHideFinished.
    for (const Ref<DialoguePopupSide>& side : m_SideArray)
        side->Hide(false);
    Close();
    UIManager::Instance()->OpenPanel<GamePanel>();
}

void DialoguePopup::OnHideFinished() {
    // Otherwise a speaker with the same name in the next dialogue would count as already present
    // and skip the entrance.
    for (const Ref<DialoguePopupSide>& side : m_SideArray)
        side->ResetSavedCharacter();
    // Before the next popup of the queue opens, which may stop time itself.
    if (m_setTimeScaleToZero)
        Time::SetScale(1);
    AUIPopup::OnHideFinished();
}

void DialogueDebugBtn::Describe(Fields& fields) {
    fields.Required("m_btn", m_btn);
    fields.Required("m_dialogueData", m_dialogueData);
}

void DialogueDebugBtn::OnCreate() {
    // The returned popup isn't needed: Open has already initialised it, or there was none to open.
    m_btn->onClick.Add(this, [this] { DialoguePopup::Open(m_dialogueData); });
}

} // namespace Zorvik
