#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class ARectTransformVisibility;
class Camera;
class DialogueCharacter;
class Graphic;
class RawImage;
class Text;

/// One speaker's place in the dialogue popup: a live picture and a name plate.
class DialoguePopupSide : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCamera(const Ref<Camera>& camera) const;
    /// A newcomer enters; one who is there already only brightens.
    void SetNewDialogue(DialogueCharacter& character, bool skipAnimation);
    /// Dims whoever is there, while the other side speaks.
    void SetTransparent(bool skipAnimation);
    void Hide(bool skipAnimation) const;
    void ResetSavedCharacter() { m_currentCharacter = nullptr; }

    bool m_isLeftSide = true;

private:
    void Show(bool skipAnimation) const;
    void TintPicture(Color color, bool skipAnimation);

    Ref<ARectTransformVisibility> m_nameBackRTV;
    Ref<Graphic> m_nameBackGraphic;
    Ref<Text> m_nameText;
    Ref<ARectTransformVisibility> m_characterImgRTV;
    Ref<RawImage> m_characterRawImg;

    Ref<DialogueCharacter> m_currentCharacter;
    Tween m_rawImgFade;
};

} // namespace Zorvik
