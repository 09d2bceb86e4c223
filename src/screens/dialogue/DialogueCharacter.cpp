/*
 * Passes gestures and playing speed on to a speaking character's animator, and moves its whole
 * figure to the layer used for dialogue pictures.
 */
#include "screens/dialogue/DialogueCharacter.h"

#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/ui/Sprite.h"

namespace Zorvik {
namespace {

// Works from the object down through its children at any depth. A child attached later isn't
// covered until this runs again.
void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children())
        SetLayerRecursively(*child, layer);
}

} // namespace

void DialogueCharacter::Describe(Fields& fields) {
    fields.Required("m_animator", m_animator);
    fields("displayedName", displayedName);
    fields("nameBackColor", nameBackColor);
    fields("textColor", textColor);
    fields("m_faceIcon", m_faceIcon);
    fields("m_faceOutline", m_faceOutline);
    fields("m_bodyIcon", m_bodyIcon);
    fields("m_bodyOutline", m_bodyOutline);
}

void DialogueCharacter::SetUIRenderLayerForCamera() const {
    // The layer's number is looked up by name in the project's settings, so a layer called
    // UIRender must be defined there.
    SetLayerRecursively(GetObject(), Content::Get().Project().layers.At("UIRender"));
}

void DialogueCharacter::PlayAnimation(std::string_view trigger) const {
    m_animator->SetTrigger(trigger);
}

void DialogueCharacter::SetAnimatorSpeed(float speed) const {
    m_animator->speed = speed;
}

} // namespace Zorvik
