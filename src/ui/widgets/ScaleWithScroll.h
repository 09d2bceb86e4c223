#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class RectTransform;

/// Shrinks an entry of a list as the list scrolls away from its slot.
class ScaleWithScroll : public Component {
public:
    void Describe(Fields& fields) override;

    int index = 0;
    Ref<RectTransform> scrollingParent;
    /// The distance over which the scale falls to its least.
    float maxOffsetY = 400;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<RectTransform> m_scaledRectTfm;
    float m_minScale = 0;
    float m_paddingOffset = 0;
    float m_spacing = 0;
    float m_height = 104;
    bool m_inverseScrollDirection = true;
    float m_parentTargetPosY = 0;
};

} // namespace Zorvik
