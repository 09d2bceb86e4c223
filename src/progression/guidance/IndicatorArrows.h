#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class SpriteRenderer;
struct View;

/// One shape that points the way. Its model grows in and shrinks away.
class IndicatorArrow : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<Transform>& target, const Ref<Transform>& source, Vec3 targetOffset, float sourceOffset);
    virtual void SetOffsets(Vec3 targetOffset, float sourceOffset);
    virtual void Show(bool show, float duration);

    float size = 1;

protected:
    Ref<Transform> m_target;
    Ref<Transform> m_source;
    Vec3 m_targetOffset;
    float m_sourceOffset = 0;
    Ref<Transform> m_model;
};

/// Bobs above the target, and above the bubbles there. It thins while the player stands under it.
class PointingDownArrow final : public IndicatorArrow {
public:
    void Describe(Fields& fields) override;
    void Show(bool show, float duration) override;
    /// Where its picture is drawn, in pixels, once it has grown to its size: its whole bob and its lift included.
    std::optional<Rect> AreaOnScreen(const View& view) const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    /// Raises the picture out of the bubbles' way, and thins it over the player, as they are about to be drawn.
    void RiseOverBubbles(const View& view);

    /// Under the model, which bobs: what rises.
    Ref<Transform> m_lift;
    Ref<SpriteRenderer> m_picture;
    /// Metres up the picture, and the real time of the last look.
    float m_shownLift = 0;
    double m_liftedAt = -1;
};

/// Stays beside the source, on the side of the target.
class AroundPlayerArrow final : public IndicatorArrow {
public:
    void SetOffsets(Vec3 targetOffset, float sourceOffset) override;
    void SetDistanceFromSource(float distance);

private:
    void OnLateUpdate() override;
};

} // namespace Zorvik
