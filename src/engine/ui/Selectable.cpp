/*
 * Remembers whether a control is held and selects it on a press, provided that its own flag and
 * its canvas groups allow interaction.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"

namespace Zorvik {

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    m_isPressed = true;
    if (IsInteractable())
        Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_isPressed = false;
}

} // namespace Zorvik
