/*
 * Moves the content while one pointer drags it, then lets it coast and spring back. OnDrag sets
 * the position, and OnLateUpdate measures the velocity from it during a drag or calls Coast when
 * there is none. Overshoot tells both how far a position lies past the ends. The first pointer
 * owns the drag, and others are ignored until it is over.
 */
#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"

namespace Zorvik {
namespace {

/// Per second: how fast overshoot springs back, and how fast the velocity follows the finger.
constexpr float kSpringRate = 14;
constexpr float kFollowRate = 20;
/// How readily the content stretches beyond its ends.
constexpr float kGive = 0.55f;
/// In units per second, and in units.
constexpr float kRestSpeed = 2;
constexpr float kRestDistance = 0.1f;

/// Grows ever more slowly, and never past the size of the view.
Vec2 Stretch(Vec2 overshoot, Vec2 viewSize) {
    // An overshoot of 100 in a view of 200 shows as 55 / 1.275, about 43. The floor of 1 keeps an
    // empty view from dividing by zero.
    return overshoot * kGive / (1.0f + glm::abs(overshoot) * kGive / glm::max(viewSize, Vec2(1)));
}

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", m_content);
    fields("horizontal", m_horizontal);
    fields("vertical", m_vertical);
    fields("edges", m_edges);
    fields("inertia", m_inertia);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    // Starts from where the pointer was before this event's movement, so that the content does not
    // lag behind by that distance.
    const std::optional<Vec2> point = GetRect().ScreenToLocal(event.position - event.delta);
    if (m_pointer || !point)
        return;
    m_pointer = event.id;
    m_grabPoint = *point;
    m_grabPosition = m_lastPosition = m_content->AnchoredPosition();
    velocity = {};
    onDragBegan();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = GetRect().ScreenToLocal(event.position);
    if (m_pointer != event.id || !point)
        return;
    // Measured from the grab, not added up event by event, so stretching and clamping leave no
    // error once the pointer comes back.
    const Vec2 wanted = m_grabPosition + (*point - m_grabPoint) * Axes();
    const Vec2 overshoot = Overshoot(wanted);
    const Vec2 stretch = m_edges == ScrollEdges::Elastic ? Stretch(overshoot, GetRect().Size()) : Vec2(0);
    m_content->SetAnchoredPosition(wanted - overshoot + stretch);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (m_pointer != event.id)
        return;
    m_pointer.reset();
    onDragEnded();
}

void ScrollView::OnDisable() {
    m_pointer.reset();
    velocity = {};
}

void ScrollView::OnLateUpdate() {
    const float delta = Time::RealDelta();
    if (delta <= 0)
        return;
    if (!m_pointer)
        return Coast(delta);
    const Vec2 position = m_content->AnchoredPosition();
    // At 0.02 seconds a frame, the velocity moves 40% of the way to the latest speed, which evens
    // out jerky input.
    velocity = Lerp(velocity, (position - std::exchange(m_lastPosition, position)) / delta, delta * kFollowRate);
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (m_edges == ScrollEdges::Free)
        return {};
    const Rect view = GetRect().LocalRect();
    // Where the content's pivot would be in the view's space if it had this anchored position.
    const Vec2 pivot =
        Vec2(GetRect().InverseTransformPoint(m_content->Position())) + position - m_content->AnchoredPosition();
    // Content that is smaller than the view counts as padded out to it, about its pivot.
    const Vec2 size = glm::max(m_content->Size() * Vec2(m_content->LocalScale()), view.Size());
    const Vec2 min = pivot - size * m_content->Pivot();
    // Positive for a gap at the low end, negative at the high end, so subtracting it closes the
    // gap. In a view from -100 to 100, longer content that starts at -80 gives 20.
    return (glm::max(min - view.min, Vec2(0)) + glm::min(min + size - view.max, Vec2(0))) * Axes();
}

void ScrollView::Coast(float delta) {
    // Overshoot maps into the view's space, which a scale of zero makes impossible.
    const Vec2 scale = GetRect().WorldScale();
    if (scale.x * scale.y == 0)
        return;
    // The power makes the decay independent of the frame rate: two half seconds leave the same
    // share as one whole second.
    velocity *= Axes() * std::pow(m_inertia, delta);
    Vec2 position = m_content->AnchoredPosition() + velocity * delta;
    const Vec2 overshoot = Overshoot(position);
    // Elastic edges keep about 76% of the overshoot after 0.02 seconds. Clamped ones keep none,
    // which also stops the velocity.
    const float kept = m_edges == ScrollEdges::Elastic ? std::exp(-kSpringRate * delta) : 0;
    for (const int axis : {0, 1}) {
        if (std::abs(overshoot[axis]) > kRestDistance) {
            position[axis] -= overshoot[axis] * (1 - kept);
            velocity[axis] *= kept * kept;
        }
        if (std::abs(velocity[axis]) < kRestSpeed)
            velocity[axis] = 0;
    }
    if (position != m_content->AnchoredPosition())
        m_content->SetAnchoredPosition(position);
}

} // namespace Zorvik
