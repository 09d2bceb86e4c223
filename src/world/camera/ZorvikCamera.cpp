/*
 * Registers a virtual camera with the CameraManager when enabled and removes it when disabled. The
 * id is the key for both steps, so it has to stay the same in between.
 */
#include "world/camera/ZorvikCamera.h"

#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "world/camera/CameraManager.h"

namespace Zorvik {

void ZorvikCamera::Describe(Fields& fields) {
    fields("m_cameraId", m_cameraId);
    fields("m_selectOnEnable", m_selectOnEnable);
    fields("m_useDynamicTargetFollow", m_useDynamicTargetFollow);
    fields("m_useDynamicTargetLookAt", m_useDynamicTargetLookAt);
    fields("m_linkedVCam", m_linkedVCam);
}

void ZorvikCamera::Check(ContentCheck& check) {
    if (MissingID() || !m_linkedVCam)
        check.Error("a ZorvikCamera needs an id and a VirtualCamera");
}

void ZorvikCamera::SetID(std::string newId) {
    // The manager looks the camera up by its current id when removing it, so a changed id would
    // leave the old entry behind.
    if (GetObject().IsTemplate())
        m_cameraId = std::move(newId);
    else
        Log::Error(this, "Changing camera ID at runtime is prohibited!");
}

void ZorvikCamera::OnLink() {
    // A camera linked by hand wins over the one on the same object.
    if (!m_linkedVCam)
        m_linkedVCam = GetComponent<VirtualCamera>();
}

void ZorvikCamera::OnEnable() {
    if (MissingID()) {
        Log::Error(this, "Camera with no ID detected!");
        return;
    }
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (!manager)
        return;
    // Follow and look-at are set before registering, because that may make the camera live at
    // once.
    if (m_useDynamicTargetFollow)
        m_linkedVCam->follow = manager->dynamicTarget();
    if (m_useDynamicTargetLookAt)
        m_linkedVCam->lookAt = manager->dynamicTarget();
    manager->RegisterCamera(*this, m_selectOnEnable);
}

void ZorvikCamera::OnDisable() {
    // Also runs for a camera that was refused as a duplicate; the manager ignores it then.
    if (const Ref<CameraManager> manager = CameraManager::Instance())
        manager->UnregisterCamera(*this);
}

} // namespace Zorvik
