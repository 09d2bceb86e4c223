#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class AroundPlayerArrow;
class PointingDownArrow;

/// An arrow above the target and one beside the source. With both in use, the second shows while the target is off
/// screen, or hidden by the interface.
class ArrowInstance : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<Transform>& target, const Ref<Transform>& source, bool useTargetArrow, bool useSourceArrow);
    void SetTargetArrowScale(float scale);
    void SetSourceArrowScale(float scale);
    void SetTargetOffset(Vec3 offset);
    void SetSourceOffset(float offset);
    /// Shrinks away, then destroys its object.
    void Destroy();

    bool IsOffScreen() const { return m_isOffScreen; }

    /// Each frame: the size in pixels of what counts as on screen.
    Event<Vec2> onBorderComputed;

private:
    void OnUpdate() override;
    /// Shows the preferred arrow.
    void Init();
    void SetOffsets();
    void ShowArrows(bool showsTargetArrow, bool showsSourceArrow);
    bool TestOffScreen();

    Ref<AroundPlayerArrow> m_aroundPlayerArrowPrefab;
    Ref<PointingDownArrow> m_pointingDownArrowPrefab;
    Ref<AroundPlayerArrow> m_aroundPlayerArrow;
    Ref<PointingDownArrow> m_pointingDownArrow;
    Ref<Transform> m_targetTransform;
    Ref<Transform> m_sourceTransform;
    Vec3 m_targetOffset;
    float m_sourceOffset = 1.5f;
    bool m_useTargetArrow = true;
    bool m_useSourceArrow = true;
    float m_showDuration = 0.25f;
    bool m_isInit = false;
    /// Keeps the first arrow, wherever the target is.
    bool m_isNotAllowedToShow = false;
    /// In pixels; the height is scaled by the screen's aspect.
    Vec2 m_offfscreenBorderSize;
    bool m_isOffScreen = false;
    /// Where the target was on the screen at the last test, in pixels.
    std::optional<Vec2> m_lastPoint;
};

} // namespace Zorvik
