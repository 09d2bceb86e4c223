/*
 * Plays the steps of a DialogueData one by one, each in a coroutine that fills a box, types the
 * text, waits and asks for the next index. Taps and the next button meet in OnClickNext, which
 * first completes the text and otherwise moves on. Both routes lead to SetDialogueIndex, which
 * replaces the running routine or ends the dialogue. Init subscribes to touches and StopPlaying
 * undoes that.
 */
#include "screens/dialogue/NpcDialogueTopCanvas.h"

#include "engine/Essentials.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "screens/dialogue/DialogueCharacter.h"
#include "services/feedback/VibrationManager.h"
#include "services/sound/SoundKeys.h"
#include "services/sound/SoundManager.h"
#include "ui/buttons/ZorvikButton.h"
#include "world/input/InputManager.h"
#include "world/input/TouchInput.h"

namespace Zorvik {
namespace {

constexpr float kSecondsPerCharacter = 0.03f;
constexpr float kMarkerFadeDuration = 0.6f;
constexpr Color kTextColor{0, 0, 0, 1};

} // namespace

void NPCDialogueUIContent::Describe(Fields& fields) {
    fields.Required("dialogueText", dialogueText);
    fields.Required("characterTalkingOutlineImage", characterTalkingOutlineImage);
    fields.Required("characterTalkingImage", characterTalkingImage);
    fields.Required("continueDialogueImage", continueDialogueImage);
}

void NpcDialogueTopCanvas::Describe(Fields& fields) {
    AUITopCanvas::Describe(fields);
    fields.Required("m_movedParentContainerRtfm", m_movedParentContainerRtfm);
    fields.Required("m_leftSideDialogueContent", m_leftSideDialogueContent);
    fields.Required("m_rightSideDialogueContent", m_rightSideDialogueContent);
    fields.Required("m_goToNextDialogueStepButton", m_goToNextDialogueStepButton);
    fields.Required("m_possiblePositions", m_possiblePositions);
}

void NpcDialogueTopCanvas::OnCreate() {
    m_goToNextDialogueStepButton->onClick.Add(this, &NpcDialogueTopCanvas::OnClickNext);
    SetVisible(false, 0.0f);
}

void NpcDialogueTopCanvas::OnRegister() {
    StopPlaying();
    SetVisible(false, 0.0f);
}

void NpcDialogueTopCanvas::Init(const Ref<DialogueData>& dialogueData) {
    // Clears the handlers and the routine of a dialogue that still runs. Without it OnTouchDown
    // would be added a second time.
    StopPlaying();
    TouchInput::onTouchDown.Add(this, &NpcDialogueTopCanvas::OnTouchDown);
    m_currentDialogueData = dialogueData;
    m_dialogueIndex = -1;
    // With no steps this goes straight to EndDialog, and the index stays at -1.
    SetDialogueIndex(0);
}

void NpcDialogueTopCanvas::OnTouchDown() {
    // Removing first keeps a single release handler when two touches begin before one ends. As the
    // release is listened for only after a touch down, letting go of a touch that began before
    // Init does not count as a tap.
    TouchInput::onTouchUp.RemoveAll(this);
    TouchInput::onTouchUp.Add(this, &NpcDialogueTopCanvas::OnTouchUp);
}

void NpcDialogueTopCanvas::OnTouchUp() {
    TouchInput::onTouchUp.RemoveAll(this);
    // A release over the UI is left to the UI. The next button calls OnClickNext by itself, and
    // counting both would handle one tap twice.
    if (!InputManager::touch()->isOverUI)
        OnClickNext();
}

void NpcDialogueTopCanvas::OnClickNext() {
    VibrationManager::Haptic(HapticPreset::Selection);
    SoundManager::Instance()->PlaySound(*SoundKeys::Sfx::BasicBtn);
    if (!m_typing.TryHurry())
        SetDialogueIndex(m_dialogueIndex + 1);
}

const DialogueData::DialogueStep& NpcDialogueTopCanvas::CurrentDialogueStep() const {
    // Needs a step accepted by SetDialogueIndex; until then the index is -1 and names no step.
    return m_currentDialogueData->dialogSteps.At(m_dialogueIndex);
}

void NpcDialogueTopCanvas::SetDialogueIndex(int index) {
    // With three steps, index 2 plays the last one and index 3 ends the dialogue.
    if (index >= m_currentDialogueData->StepCount())
        return EndDialog();
    m_dialogueIndex = std::max(index, 0);
    // The old routine must stop before the new one starts, or two would write to the boxes.
    // PlayStep itself also arrives here from its last statement, so it must have no work left
    // after that call.
    m_dialogueCR.Stop();
    m_dialogueCR = StartRoutine(PlayStep());
}

Routine NpcDialogueTopCanvas::PlayStep() {
    const DialogueData::DialogueStep& step = CurrentDialogueStep();
    // Goes first because it picks m_currentlyUsedDialogueContent, which the marker and the typing
    // both use.
    ShowBox(step);
    BlinkContinueMarker();
    co_await m_typing.Type(m_currentlyUsedDialogueContent->dialogueText, &step, kSecondsPerCharacter);
    // The stay is counted from the moment the whole text is shown, whether it was typed out or
    // hurried. A tap during it moves on at once.
    co_await Seconds(step.poppinStayDuration);
    SetDialogueIndex(m_dialogueIndex + 1);
}

void NpcDialogueTopCanvas::ShowBox(const DialogueData::DialogueStep& step) {
    // Relies on the order of the enum: values up to and including BOT_LEFT use the left box, later
    // ones the right. A new position has to be declared on the proper side of it.
    const bool isLeft = step.positionOnScreenIndex <= PositionOnScreen::BOT_LEFT;
    // Both boxes go off first, so that a change of side does not leave the former speaker's box on
    // screen.
    m_leftSideDialogueContent->SetObjectActive(false);
    m_rightSideDialogueContent->SetObjectActive(false);
    m_currentlyUsedDialogueContent = isLeft ? m_leftSideDialogueContent : m_rightSideDialogueContent;
    m_movedParentContainerRtfm->SetAnchoredPosition(m_possiblePositions.At(step.positionOnScreenIndex));

    const NPCDialogueUIContent& box = *m_currentlyUsedDialogueContent;
    box.SetObjectActive(true);
    box.characterTalkingOutlineImage->sprite = step.dialogueCharacter().m_bodyOutline;
    box.characterTalkingImage->sprite = step.dialogueCharacter().m_bodyIcon;
    box.dialogueText->color = kTextColor;
}

void NpcDialogueTopCanvas::BlinkContinueMarker() {
    const Ref<Image> marker = m_currentlyUsedDialogueContent->continueDialogueImage;
    // The old fade may belong to the other box's marker and may have stopped at any alpha, so it
    // is killed before this marker is set back to opaque. Going out and coming back take 0.6
    // seconds each, so a full blink lasts 1.2.
    m_continueImageTweener.Kill();
    marker->color.a = 1;
    m_continueImageTweener = UiTween::Fade(marker, 0, kMarkerFadeDuration)
                                 .SetEase(Ease::InOutSine)
                                 .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void NpcDialogueTopCanvas::EndDialog() {
    StopPlaying();
    Close();
}

void NpcDialogueTopCanvas::StopPlaying() {
    TouchInput::onTouchUp.RemoveAll(this);
    TouchInput::onTouchDown.RemoveAll(this);
    m_dialogueCR.Stop();
    m_continueImageTweener.Kill();
    // A hurry left over from this dialogue would otherwise show the first text of the next one at
    // once.
    m_typing.m_skipAnimationEnable = false;
}

} // namespace Zorvik
