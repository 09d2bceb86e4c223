#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class Animator;
class Sprite;

/// How a character looks when it speaks: its figure, name, colours and pictures.
class DialogueCharacter : public Component {
public:
    void Describe(Fields& fields) override;

    /// Moves it, with all below it, to the layer that the dialogue cameras film.
    void SetUIRenderLayerForCamera() const;
    void PlayAnimation(std::string_view trigger) const;
    void SetAnimatorSpeed(float speed) const;

    /// Characters are told apart by this.
    std::string displayedName = "You";
    Color nameBackColor{0, 0, 1, 1};
    Color textColor = kWhite;
    Ref<Sprite> m_faceIcon;
    Ref<Sprite> m_faceOutline;
    Ref<Sprite> m_bodyIcon;
    Ref<Sprite> m_bodyOutline;

private:
    Ref<Animator> m_animator;
};

} // namespace Zorvik
