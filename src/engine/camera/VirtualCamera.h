#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

/// Where a camera stands and how wide it sees.
struct CameraShot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 28;
};

/// A way of looking at the world. The CameraBrain shows the enabled one of the highest priority.
class VirtualCamera : public Component {
public:
    /// Those that are enabled, in the order they were.
    static const std::vector<Ref<VirtualCamera>>& All();

    void Describe(Fields& fields) override;

    /// Moves the camera's object after its targets and returns what it sees, noise included.
    CameraShot Shoot(float seconds);
    /// Says that what it follows has jumped, so that the camera jumps with it.
    void OnTargetWarped(Vec3 displacement) { m_focus += displacement; }
    /// Forgets where it was: the next shot is on its target, with no damping.
    void Snap() { m_hasFocus = false; }

    int priority = 0;
    /// The camera keeps its rotation and stands `distance` back from this plus `offset`.
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vec3 offset;
    float distance = 0;
    /// Seconds in which it makes up about two thirds of its lag.
    float damping = 0;
    /// Vertical, in degrees.
    float fieldOfView = 28;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Far enough back to see all of a followed TargetGroup.
    float FramingDistance() const;

    Vec3 m_focus;
    bool m_hasFocus = false;
};

} // namespace Zorvik
