/*
 * Shows one speaker of the popup, whose state is told by two visibilities. Picture and name plate
 * together mean speaking, the picture alone means listening, and neither means that the place is
 * empty. The saved character outlives Hide, so that SetNewDialogue can tell a returning speaker
 * from a new one.
 */
#include "screens/dialogue/DialoguePopupSide.h"

#include "engine/Essentials.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "screens/dialogue/DialogueCharacter.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {
namespace {

constexpr float kTintDuration = 0.3f;
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 0.5f};

} // namespace

void DialoguePopupSide::Describe(Fields& fields) {
    fields("m_isLeftSide", m_isLeftSide);
    fields.Required("m_nameBackRTV", m_nameBackRTV);
    fields.Required("m_nameBackGraphic", m_nameBackGraphic);
    fields.Required("m_nameText", m_nameText);
    fields.Required("m_characterImgRTV", m_characterImgRTV);
    fields.Required("m_characterRawImg", m_characterRawImg);
}

void DialoguePopupSide::SetCamera(const Ref<Camera>& camera) const {
    m_characterRawImg->camera = camera;
}

void DialoguePopupSide::SetNewDialogue(DialogueCharacter& character, bool skipAnimation) {
    if (m_currentCharacter && m_currentCharacter->displayedName == character.displayedName) {
        // A hidden plate means that this speaker was dimmed or hidden. If it is visible, he is
        // still speaking and nothing needs to move.
        if (!m_nameBackRTV->IsVisible()) {
            Show(skipAnimation);
            TintPicture(kWhite, skipAnimation);
        }
        return;
    }
    m_currentCharacter = character;
    // Hidden at once and set back to full colour, so that Show brings the newcomer in from
    // nothing, without the dimming left by the one before.
    Hide(true);
    TintPicture(kWhite, true);
    m_nameText->SetText(character.displayedName);
    m_nameBackGraphic->color = character.nameBackColor;
    m_characterRawImg->GetTransform().SetAsLastSibling();
    Show(skipAnimation);
}

void DialoguePopupSide::SetTransparent(bool skipAnimation) {
    // Nobody is here, so there is nothing to dim.
    if (!m_characterImgRTV->IsVisible() && !m_nameBackRTV->IsVisible())
        return;
    m_nameBackRTV->SetVisible(false, skipAnimation);
    TintPicture(kDimmed, skipAnimation);
}

void DialoguePopupSide::Hide(bool skipAnimation) const {
    m_characterImgRTV->SetVisible(false, skipAnimation);
    m_nameBackRTV->SetVisible(false, skipAnimation);
}

void DialoguePopupSide::Show(bool skipAnimation) const {
    m_characterImgRTV->SetVisible(true, skipAnimation);
    m_nameBackRTV->SetVisible(true, skipAnimation);
}

void DialoguePopupSide::TintPicture(Color color, bool skipAnimation) {
    // Stops the fade under way, or two would write the same colour.
    m_rawImgFade.Kill();
    // Runs in real time because the popup may have set the time scale to 0, where a scaled fade
    // would stand still.
    m_rawImgFade =
        UiTween::Tint(m_characterRawImg, color, skipAnimation ? 0 : kTintDuration).SetEase(Ease::Linear).SetRealTime();
}

} // namespace Zorvik
