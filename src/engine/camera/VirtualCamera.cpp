/*
 * Turns a follow target, a look-at target and optional noise into a CameraShot. Shoot moves the
 * object first, turns it second and disturbs only the returned copy, so noise never builds up in
 * the transform. Enabled cameras share one list, which OnEnable and OnDisable keep.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/Essentials.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/TargetGroup.h"
#include "engine/render/Screen.h"

namespace Zorvik {
namespace {

Static<std::vector<Ref<VirtualCamera>>> s_enabled;

} // namespace

const std::vector<Ref<VirtualCamera>>& VirtualCamera::All() {
    return *s_enabled;
}

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", priority);
    fields("follow", follow);
    fields("lookAt", lookAt);
    fields("offset", offset);
    fields("distance", distance);
    fields("damping", damping);
    fields("fieldOfView", fieldOfView);
}

CameraShot VirtualCamera::Shoot(float seconds) {
    Transform& transform = GetTransform();
    if (follow) {
        // Comes before the follow position is read, because Gather moves a followed group to its
        // present centre.
        const float framing = FramingDistance();
        // With a damping of 0.5, a step of 0.5 seconds closes 1 - 1/e, about 63%, of the gap,
        // however it is split into frames.
        const float catchUp = m_hasFocus && damping > 0 ? 1 - std::exp(-seconds / damping) : 1;
        m_focus = Lerp(m_focus, follow->Position(), catchUp);
        m_hasFocus = true;
        transform.SetPosition(m_focus + offset - transform.Forward() * std::max(distance, framing));
    }
    if (lookAt)
        transform.LookAt(lookAt->Position());

    CameraShot shot{transform.Position(), transform.Rotation(), fieldOfView};
    if (const Ref<CameraNoise> noise = GetComponent<CameraNoise>())
        noise->Disturb(shot, seconds);
    return shot;
}

void VirtualCamera::OnEnable() {
    s_enabled->push_back(this);
    Snap();
}

void VirtualCamera::OnDisable() {
    RemoveFirst(*s_enabled, this);
}

float VirtualCamera::FramingDistance() const {
    const Ref<TargetGroup> group = follow->GetComponent<TargetGroup>();
    if (!group)
        return 0;
    const Vec2 screen = Screen::size();
    // On an upright screen the horizontal angle is the narrower. At 60 degrees on a wide screen, a
    // radius of 3 needs 3 / sin(30°) = 6.
    const float narrowerSlope = std::tan(fieldOfView / 2 * kDegToRad) * std::min(1.0f, screen.x / screen.y);
    return group->Gather() / std::sin(std::atan(narrowerSlope));
}

} // namespace Zorvik
