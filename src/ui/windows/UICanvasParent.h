#pragma once

#include "engine/scene/Component.h"

#include <typeindex>

namespace Zorvik {

class Canvas;
class Raycaster;

/// Owns the canvas of a window, and tells the elements inside when it is switched on or off.
class UICanvasParent : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Canvas> WindowCanvas() const { return m_canvas; }
    Ref<Zorvik::Raycaster> Raycaster() const { return m_raycaster; }
    bool CanvasEnabled() const;
    /// The concrete class, under which the window manager knows it.
    std::type_index GetType() const { return typeid(*this); }

    /// Gives the object a canvas and a raycaster where it has none.
    virtual void CreateWindowElements();
    /// Switches drawing and input. Switching on also activates the object.
    virtual void SetCanvasEnable(bool enable);

    Event<> onCanvasEnabled;
    Event<> onCanvasDisabled;

protected:
    void OnLink() override;
    virtual void OnEnableCanvas() { onCanvasEnabled(); }
    virtual void OnDisableCanvas() { onCanvasDisabled(); }

    Ref<Canvas> m_canvas;
    Ref<Zorvik::Raycaster> m_raycaster;
};

/// An element that hears when the canvas of its window, or the element itself, is switched on or off.
class UIElementBehaviour : public Component {
public:
    void Describe(Fields& fields) override;

    /// The nearest on or above this object; absent if there is none.
    Ref<UICanvasParent> CanvasParent();
    void GetWindowParent();

protected:
    void OnCreate() override;
    void OnEnable() override { OnCanvasParentEnabled(); }
    void OnDisable() override { OnCanvasParentDisabled(); }
    virtual void OnCanvasParentEnabled() {}
    virtual void OnCanvasParentDisabled() {}

private:
    Ref<UICanvasParent> m_canvasParent;
};

} // namespace Zorvik
