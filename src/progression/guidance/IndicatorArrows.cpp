#include "progression/guidance/IndicatorArrows.h"

#include "engine/Essentials.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Sprite.h"

namespace Zorvik {
namespace {

constexpr float kBobDepth = 0.5f;
constexpr float kBobDuration = 0.5f;
/// How fast it rises to a new height over the bubbles, per second; after a longer look away it is there at once.
constexpr float kLiftFollow = 10;
constexpr double kLiftMemory = 0.25;
/// How far it thins while it stands over the player, and the pixels around it that count as over.
constexpr float kOpacityOverSight = 0.35f;
constexpr float kSeenMargin = 12;
constexpr Rect kNowhere{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

/// The pixels that a picture covers from the top of its bob to the bottom; nothing if none of it is in front.
std::optional<Rect> AreaOf(const View& view, Vec3 rest, Vec2 half, float bob) {
    Rect area = kNowhere;
    for (const Vec3 corner : {rest + view.up * half.y, rest - view.up * (half.y + bob)}) {
        for (const float side : {-1.0f, 1.0f}) {
            if (const std::optional<Vec2> pixel = view.PixelOf(corner + view.right * half.x * side)) {
                area.min = glm::min(area.min, *pixel);
                area.max = glm::max(area.max, *pixel);
            }
        }
    }
    return area.min.x <= area.max.x ? std::optional(area) : std::nullopt;
}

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

std::optional<Rect> PointingDownArrow::AreaOnScreen(const View& view) const {
    if (!m_picture)
        return std::nullopt;
    // The picture's place and size are in the model's own units, which are metres once it has grown to its size.
    const Vec2 pixels = m_picture->sprite ? m_picture->sprite->Size() : Vec2(0);
    const Vec2 half = pixels / std::max({pixels.x, pixels.y, 1.0f}) * (m_picture->size * size * 0.5f);
    const Vec3 rest =
        GetTransform().Position() + kUp * (m_picture->GetTransform().LocalPosition().y * size) + view.up * m_shownLift;
    return AreaOf(view, rest, half, kBobDepth * size);
}

void PointingDownArrow::Describe(Fields& fields) {
    IndicatorArrow::Describe(fields);
    fields("m_lift", m_lift);
    fields("m_picture", m_picture);
}

void PointingDownArrow::OnCreate() {
    Rendering::onBeforeDraw.Add(this, &PointingDownArrow::RiseOverBubbles);
}

void PointingDownArrow::OnLateUpdate() {
    if (m_target)
        GetTransform().SetPosition(m_target->Position() + m_targetOffset);
}

void PointingDownArrow::RiseOverBubbles(const View& view) {
    if (!m_lift || !m_picture || !IsActiveAndEnabled())
        return;
    // Where the picture stands without a lift and at the top of its bob; the whole bob is kept clear, so that the
    // bubbles do not make it jump.
    const Vec3 rest = GetTransform().Position() + (m_picture->GetTransform().Position() - m_lift->Position());
    const std::optional<Rect> found = AreaOf(view, rest, m_picture->HalfSize(), kBobDepth * size);
    const Rect area = found.value_or(kNowhere);
    const float liftPixels = found ? CanvasSystem::Get().WayUpFor(area) : 0;
    const double now = Time::RealNow();
    const double since = now - std::exchange(m_liftedAt, now);
    const float follow = since > kLiftMemory ? 1 : std::min(1.0f, float(since) * kLiftFollow);
    m_shownLift += (liftPixels * view.MetresPerPixel(rest) - m_shownLift) * follow;
    m_lift->SetPosition(m_model->Position() + view.up * m_shownLift);

    // Over whoever the camera keeps in sight, it thins so that he shows through.
    const std::optional<Vec2> seen = view.sight ? view.PixelOf(view.sight->point) : std::nullopt;
    const Rect drawn{area.min + Vec2(-kSeenMargin, liftPixels - kSeenMargin),
                     area.max + Vec2(kSeenMargin, liftPixels + kSeenMargin)};
    const float opacity = seen && drawn.Contains(*seen) ? kOpacityOverSight : 1;
    m_picture->color.a += (opacity - m_picture->color.a) * follow;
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
