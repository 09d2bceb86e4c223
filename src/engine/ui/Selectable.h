#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik {

/// The base of controls. It is given pointer events whether or not it is interactable.
class Selectable : public Widget, public PressHandler {
public:
    /// The control that the Enter key submits to; absent if there is none.
    static Ref<Selectable> Selected() { return *s_selected; }

    void Describe(Fields& fields) override;

    /// Its own flag, and that of every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return m_isPressed; }
    void Select() { s_selected = Ref<Selectable>(this); }

    /// Selects it if it is interactable.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    virtual void OnSubmit() {}

    bool interactable = true;

private:
    static inline Static<Ref<Selectable>> s_selected;

    bool m_isPressed = false;
};

} // namespace Zorvik
