#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class Camera;

/// Takes some or all of the main camera's angles: when it is enabled, or all the time.
class Billboard : public Component {
public:
    void Describe(Fields& fields) override;

    bool UpdateAtRuntime() const { return m_updateAtRuntime; }

protected:
    void OnEnable() override;
    void OnDisable() override { m_routine.Stop(); }
    void OnLateUpdate() override;

private:
    void UpdateRotation();
    Routine UpdateAfterPhysics();

    Ref<Camera> m_cam;
    bool m_updateAtRuntime = false;
    bool m_updateOnEnable = true;
    bool m_updateRotationX = true;
    bool m_updateRotationY = true;
    bool m_updateRotationZ = true;
    RoutineHandle m_routine;
};

/// Faces the same way as the game's camera, every frame.
class LookAtCamera : public Component {
protected:
    void OnUpdate() override;
};

} // namespace Zorvik
