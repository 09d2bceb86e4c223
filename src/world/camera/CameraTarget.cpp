/*
 * Holds the data of a camera target and the components that lend such a target to the
 * CameraManager. A source fills in its own transform when linked, then adds its target through
 * Offer and takes it back through Withdraw. Both pass the same m_targetSettings, and the manager
 * finds the target by value, so the settings must not change in between.
 */
#include "world/camera/CameraTarget.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "world/camera/CameraManager.h"

namespace Zorvik {

ZoomSettings::ZoomSettings(float fieldOfView, float delay, float duration, Ease ease, const Callback<>& onDone)
    : wantedZoomFOV(fieldOfView), zoomDelay(delay), zoomDuration(duration), zoomEase(ease) {
    if (onDone)
        onZoomDone.Add(onDone);
}

void ZoomSettings::Describe(Fields& fields) {
    fields.Required("wantedZoomFOV", wantedZoomFOV);
    fields("zoomDelay", zoomDelay);
    fields("zoomDuration", zoomDuration);
    fields("zoomEase", zoomEase);
}

void CameraTarget::Describe(Fields& fields) {
    fields("positionHandler", positionHandler);
    fields("coef", coef);
    fields("duration", duration);
    fields("zoomInSettings", zoomInSettings);
    fields("zoomOutSettings", zoomOutSettings);
}

void CameraTargetSource::Describe(Fields& fields) {
    fields("m_targetSettings", m_targetSettings);
}

void CameraTargetSource::OnLink() {
    // A position handler still equal to a default one counts as unset; one that was set is kept.
    if (m_targetSettings.positionHandler == PositionHandler())
        m_targetSettings.positionHandler = GetTransform();
}

void CameraTargetSource::Offer() const {
    // Without a manager there is nothing to join, and the call does nothing.
    if (const Ref<CameraManager> manager = CameraManager::Instance())
        manager->AddTarget(m_targetSettings);
}

void CameraTargetSource::Withdraw() const {
    if (const Ref<CameraManager> manager = CameraManager::Instance())
        manager->RemoveTarget(m_targetSettings);
}

void TriggerCameraTarget::Describe(Fields& fields) {
    CameraTargetSource::Describe(fields);
    fields("m_layerToTarget", m_layerToTarget);
}

void TriggerCameraTarget::OnCreate() {
    // A collider of whatever kind is left as it is; the unit sphere is just a fallback.
    if (GetComponent<Collider>())
        return;
    GetObject().AddComponent<SphereCollider>([](SphereCollider& sphere) {
        sphere.SetTrigger(true);
        sphere.SetRadius(1);
    });
}

void TriggerCameraTarget::OnDisable() {
    // With the visitors forgotten, a late exit is ignored and the next one to enter counts as the
    // first.
    objectsInTrigger.clear();
    CameraTargetSource::OnDisable();
}

void TriggerCameraTarget::OnTriggerEnter(Collider& other) {
    SceneObject& visitor = other.GetObject();
    // Add comes last, so a visitor is recorded only if the checks before it pass. It fails for an
    // object already inside, so an object that enters with a second collider is counted once.
    if (!IsEnabled() || !m_layerToTarget.Contains(visitor.Layer()) || !objectsInTrigger.Add(visitor))
        return;
    onEnter(visitor);
    // If A and then B enter, only A's entry offers the target. It is withdrawn when the second of
    // them leaves.
    if (objectsInTrigger.size() == 1) {
        Offer();
        onDeactivate();
    }
}

void TriggerCameraTarget::OnTriggerExit(Collider& other) {
    SceneObject& visitor = other.GetObject();
    // Visitors that were never admitted are not in the set, so the layer needs no second check.
    if (!objectsInTrigger.Remove(visitor))
        return;
    onExit(visitor);
    if (objectsInTrigger.empty()) {
        Withdraw();
        onActivate();
    }
}

void DynamicCameraFollower::Describe(Fields& fields) {
    fields("m_offset", m_offset);
}

void DynamicCameraFollower::OnLateUpdate() {
    // The offset is added along the world axes and does not turn with the camera.
    if (const Ref<CameraManager> manager = CameraManager::Instance())
        GetTransform().SetPosition(manager->dynamicTarget()->Position() + m_offset);
}

} // namespace Zorvik
