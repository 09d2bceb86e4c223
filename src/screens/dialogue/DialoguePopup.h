#pragma once

#include "screens/dialogue/DialogueTyping.h"
#include "ui/windows/AUIWindow.h"

namespace Zorvik {

class Camera;
class DialoguePopupSide;

/// Plays a dialogue as a conversation, page by page, while the game stands still.
class DialoguePopup final : public AUIPopup {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Opens the popup on a dialogue. Absent if it is open or queued already.
    static Ref<DialoguePopup> Open(const Ref<DialogueData>& dialogueData);
    void OpenAndInit() const { Open(m_dialogueDataDebug); }
    /// For a popup that was just opened. One that waits in the queue begins when its turn comes.
    void Init(const Ref<DialogueData>& dialogueData);
    void SetCameras(const Ref<Camera>& left, const Ref<Camera>& right) const;

    int DialogueIndex() const { return m_dialogueIndex; }
    /// Shows that step; beyond the last, it ends the dialogue.
    void SetDialogueIndex(int index);
    const DialogueData::DialogueStep& CurrentDialogueStep() const;
    void OnClickNext();
    void OnClickPrevious();
    void EndDialog();

    /// At each step: who speaks, whether on the left, and the trigger of the gesture.
    static inline StaticEvent<DialogueCharacter&, bool, const std::string&> onSetupDialogueCharacterAction;

private:
    void OnCreate() override;
    bool UsesPanelRoutine() const override { return true; }
    Routine ShowCR(float delay, bool instant) override;
    void OnHideFinished() override;

    void Begin();
    Routine DisplayStep();
    void ShowSpeaker(const DialogueData::DialogueStep& step) const;
    void ShowPageControls() const;

    bool m_setTimeScaleToZero = true;
    /// Left, then right.
    std::vector<Ref<DialoguePopupSide>> m_SideArray;
    Ref<Text> m_bodyText;
    Ref<Text> m_pageCount;
    Ref<ZorvikButton> m_nextBtn;
    Ref<ZorvikButton> m_previousBtn;
    Ref<ZorvikButton> m_closeDialogueBtn;
    /// The look of the next button while more steps follow, then on the last.
    std::vector<Ref<SceneObject>> m_nextBtnGraphicArray;
    float m_textAnimationDurationPerCharacter = 0.05f;
    Ref<DialogueData> m_dialogueDataDebug;

    DialogueTyping m_typing;
    RoutineHandle m_dialogueCR;
    Ref<DialogueData> m_dialogueData;
    int m_dialogueIndex = -1;
    bool m_isWaitingForTurn = false;
};

/// A button that plays a dialogue in the popup, for trying it out.
class DialogueDebugBtn : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<ZorvikButton> m_btn;
    Ref<DialogueData> m_dialogueData;
};

} // namespace Zorvik
