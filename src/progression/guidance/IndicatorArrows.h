#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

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

/// Bobs above the target.
class PointingDownArrow final : public IndicatorArrow {
public:
    void Show(bool show, float duration) override;

private:
    void OnLateUpdate() override;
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
