#pragma once

#include "engine/base/OrderedMap.h"
#include "ui/windows/UICanvasParent.h"

#include <optional>

namespace Zorvik {

class ARectTransformVisibility;
class RectTransform;
enum class CurrencyType;

/// A layer of the HUD that is shown and hidden on its own, above the panels.
class AUITopCanvas : public UICanvasParent {
public:
    void Describe(Fields& fields) override;
    void CreateWindowElements() override;

    /// What was last asked of SetVisible.
    bool Visible() const { return m_visible; }
    /// With no duration the animator takes its own; 0 is at once.
    virtual void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                            const Callback<>& onFinish = {});
    virtual void ResetToHiddenState();
    /// Also drops every subscriber to the end of the layer's animation.
    virtual void DisableCanvas();

    /// Runs once, when the window manager loads.
    virtual void OnLoad() {}
    /// Runs at load and on entering each world, for the first layer of its class.
    virtual void OnRegister();
    /// The icon of each currency that this layer counts: where flying icons land. A bar builds its rows first.
    virtual OrderedMap<CurrencyType, Ref<RectTransform>> CurrencyIcons() { return {}; }

protected:
    /// All of SetVisible but the animation.
    void PrepareVisibility(bool visible);

    Ref<ARectTransformVisibility> m_rectVisbility;
    bool m_visibleAtStart = true;
    bool m_setCanvasEnableWithVisibility = false;
    bool m_visible = false;
};

} // namespace Zorvik
