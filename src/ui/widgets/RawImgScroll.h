#pragma once

#include "ui/windows/UICanvasParent.h"

namespace Zorvik {

class RawImage;

/// Scrolls a repeating picture on real time, steadily or in sweeps with a pause between them.
class RawImgScroll : public UIElementBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Pictures per second.
    float scroolSpeedX = 2;
    float scroolSpeedY = 2;
    float startOffsetX = 0;
    float startOffsetY = 0;

protected:
    void OnLink() override;
    void OnEnable() override {}
    void OnDisable() override {}
    void OnUpdate() override;
    void OnCanvasParentEnabled() override;
    void OnCanvasParentDisabled() override;

private:
    void Cycle(int axis);

    Ref<RawImage> _img;
    bool m_useXCycleDelay = false;
    bool m_useYCycleDelay = false;
    float m_interCycleDelay = 1;
    float m_endCycleValue = 0.5f;
    bool m_activeOnEnable = true;
    bool m_desactiveOnDisable = true;
    /// How long the pause has lasted.
    float m_t = 0;
};

} // namespace Zorvik
