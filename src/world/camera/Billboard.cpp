/*
 * Turns objects to match a camera: Billboard copies chosen angles from the main camera, and
 * LookAtCamera copies the whole rotation of CameraManager's camera.
 */
#include "world/camera/Billboard.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "world/camera/CameraManager.h"

namespace Zorvik {

void Billboard::Describe(Fields& fields) {
    fields("m_updateAtRuntime", m_updateAtRuntime);
    fields("m_updateOnEnable", m_updateOnEnable);
    fields("m_updateRotationX", m_updateRotationX);
    fields("m_updateRotationY", m_updateRotationY);
    fields("m_updateRotationZ", m_updateRotationZ);
}

void Billboard::OnEnable() {
    if (m_updateOnEnable)
        UpdateRotation();
    // Runs beside OnLateUpdate, so the angles are also renewed after physics steps; OnDisable ends
    // the endless routine.
    if (m_updateAtRuntime)
        m_routine = StartRoutine(UpdateAfterPhysics());
}

void Billboard::OnLateUpdate() {
    if (m_updateAtRuntime)
        UpdateRotation();
}

void Billboard::UpdateRotation() {
    if (!m_cam)
        m_cam = Camera::Main();
    if (!m_cam)
        return;
    const glm::bvec3 follows(m_updateRotationX, m_updateRotationY, m_updateRotationZ);
    // Each true flag picks the camera's angle: own (10, 20, 30) and camera (40, 50, 60) with only
    // Y on give (10, 50, 30).
    GetTransform().SetEuler(glm::mix(GetTransform().Euler(), m_cam->GetTransform().Euler(), follows));
}

Routine Billboard::UpdateAfterPhysics() {
    while (true) {
        co_await NextPhysicsStep();
        UpdateRotation();
    }
}

void LookAtCamera::OnUpdate() {
    if (const Ref<Camera> camera = CameraManager::camera())
        GetTransform().SetRotation(camera->GetTransform().Rotation());
}

} // namespace Zorvik
