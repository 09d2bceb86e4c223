#include "progression/guidance/IndicatorArrows.h"

#include "engine/Essentials.h"

namespace Zorvik {
namespace {

constexpr float kBobDepth = 0.5f;
constexpr float kBobDuration = 0.5f;

} // namespace

void IndicatorArrow::Describe(Fields& fields) {
    fields.Required("m_model", m_model);
    fields("size", size);
}

void IndicatorArrow::Init(const Ref<Transform>& target, const Ref<Transform>& source, Vec3 targetOffset,
                          float sourceOffset) {
    m_target = target;
    m_source = source;
    SetOffsets(targetOffset, sourceOffset);
    m_model->SetLocalScale(0);
}

void IndicatorArrow::SetOffsets(Vec3 targetOffset, float sourceOffset) {
    m_targetOffset = targetOffset;
    m_sourceOffset = sourceOffset;
}

void IndicatorArrow::Show(bool show, float duration) {
    Tween::KillAll(m_model);
    Tween::Scale(m_model, show ? size : 0, duration).SetEase(Ease::OutSine).SetRealTime();
}

void PointingDownArrow::Show(bool show, float duration) {
    IndicatorArrow::Show(show, duration);
    m_model->SetLocalPosition({});
    Tween::LocalMoveAxis(m_model, 1, -kBobDepth, kBobDuration)
        .SetEase(Ease::InSine)
        .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void PointingDownArrow::OnLateUpdate() {
    if (m_target)
        GetTransform().SetPosition(m_target->Position() + m_targetOffset);
}

void AroundPlayerArrow::SetOffsets(Vec3 targetOffset, float sourceOffset) {
    IndicatorArrow::SetOffsets(targetOffset, sourceOffset);
    SetDistanceFromSource(sourceOffset);
}

void AroundPlayerArrow::SetDistanceFromSource(float distance) {
    const Vec3 position = m_model->LocalPosition();
    m_model->SetLocalPosition({position.x, position.y, distance});
}

void AroundPlayerArrow::OnLateUpdate() {
    if (!m_source)
        return;
    GetTransform().SetPosition(m_source->Position());
    if (m_target)
        GetTransform().Face((m_target->Position() + m_targetOffset - m_source->Position()) * Vec3(1, 0, 1));
}

} // namespace Zorvik
