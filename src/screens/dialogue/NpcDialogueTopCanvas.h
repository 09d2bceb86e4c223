#pragma once

#include "screens/dialogue/DialogueTyping.h"
#include "ui/windows/AUITopCanvas.h"

namespace Zorvik {

class Image;
class ZorvikButton;

/// One speech box.
class NPCDialogueUIContent : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Text> dialogueText;
    Ref<Image> characterTalkingOutlineImage;
    Ref<Image> characterTalkingImage;
    Ref<Image> continueDialogueImage;
};

/// Plays a dialogue as speech boxes over the running game. Each goes by itself, or sooner on a tap.
class NpcDialogueTopCanvas : public AUITopCanvas {
public:
    void Describe(Fields& fields) override;
    /// What was being said stays behind in the old world.
    void OnRegister() override;

    /// Takes the place of a running dialogue. The caller shows the canvas first.
    void Init(const Ref<DialogueData>& dialogueData);
    int DialogueIndex() const { return m_dialogueIndex; }
    /// Shows that step; beyond the last, it ends the dialogue.
    void SetDialogueIndex(int index);
    const DialogueData::DialogueStep& CurrentDialogueStep() const;
    void OnClickNext();
    void EndDialog();
    void Close() { SetVisible(false); }

private:
    void OnCreate() override;
    void OnTouchDown();
    void OnTouchUp();
    void StopPlaying();
    Routine PlayStep();
    void ShowBox(const DialogueData::DialogueStep& step);
    void BlinkContinueMarker();

    Ref<RectTransform> m_movedParentContainerRtfm;
    Ref<NPCDialogueUIContent> m_leftSideDialogueContent;
    Ref<NPCDialogueUIContent> m_rightSideDialogueContent;
    Ref<ZorvikButton> m_goToNextDialogueStepButton;
    /// Anchored positions of the container.
    OrderedMap<PositionOnScreen, Vec2> m_possiblePositions;

    DialogueTyping m_typing;
    Ref<NPCDialogueUIContent> m_currentlyUsedDialogueContent;
    Ref<DialogueData> m_currentDialogueData;
    int m_dialogueIndex = -1;
    Tween m_continueImageTweener;
    RoutineHandle m_dialogueCR;
};

} // namespace Zorvik
