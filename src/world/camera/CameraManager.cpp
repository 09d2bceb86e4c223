/*
 * Makes one registered camera live by giving it the higher priority, and on each late update moves
 * the dynamic target towards the weighted centre of the current targets. FindBrain ties this state
 * to the scene's brain, on load and again after a scene load: it hands over the blend table and
 * picks up the shake helper beside the brain, to which shakes are passed on. The focus queue is
 * played by a routine that adds a target, waits, zooms if asked and removes the target again. The
 * target group is kept apart from these targets and has no part in the centre.
 */
#include "world/camera/CameraManager.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/camera/TargetGroup.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "world/camera/ScreenShakeHelper.h"

namespace Zorvik {
namespace {

// Stands above the 0 that outgoing and unselected cameras are given.
constexpr int kLivePriority = 100;

} // namespace

void CameraManager::Describe(Fields& fields) {
    // This and m_dynamicTarget are used below without a null check, which is why both are
    // required.
    fields.Required("m_targetGroup", m_targetGroup);
    fields("m_defaultBlendSettings", m_defaultBlendSettings);
    fields.Required("m_dynamicTarget", m_dynamicTarget);
    fields("m_dynamicMovementSettings", m_dynamicMovementSettings);
    fields("m_dynamicMovementSingleTargetSettings", m_dynamicMovementSingleTargetSettings);
    fields("m_ignoreSpringOnSingleTarget", m_ignoreSpringOnSingleTarget);
}

void CameraManager::RemoveTarget(const CameraTarget& target, float delay) {
    Tween::DelayedCall(this, delay, [this, target] { RemoveTarget(target); }).SetRealTime();
}

void CameraManager::AddTargetToTargetsQueue(const CameraTarget& target) {
    // The head stays queued until it has finished playing, so a target that is on show right now
    // is turned away here too.
    if (Contains(m_cameraTargetQueue, target))
        return;
    m_cameraTargetQueue.push_back(target);
    if (!m_isProcessingCameraTargetsQueue)
        StartRoutine(ManageCameraTargetsQueue());
}

void CameraManager::Zoom(float wantedZoomFOV, float delay, float duration, Ease ease, const Callback<>& onZoomDone) {
    m_zoomTweener.Kill();
    // Looks up the live camera at each step, so a step that finds none changes nothing.
    const auto setFieldOfView = [this](float degrees) {
        if (m_activeCamera)
            m_activeCamera->vcam()->fieldOfView = degrees;
    };
    // The starting value is read once the delay is over, so the zoom sets out from the field of
    // view of that moment and not from that of the call.
    Tween::DelayedCall(this, delay, [=, this] {
        m_zoomTweener = Tween::Value(this, GetCurrentCameraFOV(), wantedZoomFOV, duration, setFieldOfView)
                            .SetEase(ease)
                            .OnComplete(onZoomDone);
    }).SetRealTime();
}

float CameraManager::GetCurrentCameraFOV() const {
    return m_activeCamera ? m_activeCamera->vcam()->fieldOfView : CameraShot().fieldOfView;
}

void CameraManager::RegisterCamera(ZorvikCamera& added, bool select) {
    // An id that is already taken is refused, and the newcomer's priority is then left untouched.
    if (!m_cameras.Add(added.id(), added))
        Log::Error(added, "Tried adding multiple cameras with id {}", added.id());
    else if (select)
        ShowCamera(added);
    else
        SetCameraPriority(added, 0);
}

void CameraManager::UnregisterCamera(ZorvikCamera& removed) {
    // One that was refused as a duplicate must not take the id away from its holder.
    if (GetCamera(removed.id()) != &removed)
        return;
    if (m_activeCamera == &removed)
        ShowCamera("");
    m_cameras.Remove(removed.id());
}

void CameraManager::ShowCamera(ZorvikCamera& shown, std::optional<CameraBlend> blend) {
    if (shown.IsActiveAndEnabled())
        ShowCamera(shown.id(), blend);
    else
        Log::Error(shown, "Tried showing not active/enabled camera {}", shown.id());
}

void CameraManager::ShowCamera(std::string_view id, std::optional<CameraBlend> blend) {
    // Asking for the live camera again changes nothing, and a blend passed with such a call is
    // dropped.
    if (id == m_activeCameraId)
        return;
    SetCameraPriority(m_activeCamera, 0);
    if (ZorvikCamera::IsBlank(id)) {
        m_activeCameraId.clear();
        m_activeCamera = nullptr;
        return;
    }
    if (!m_cameras.Contains(id)) {
        Log::Error(this, "Tried loading unreferenced camera with ID {}", id);
        return;
    }

    const Ref<ZorvikCamera> previous = std::exchange(m_activeCamera, GetCamera(id));
    m_activeCameraId = id;
    // A one-off blend is keyed on the name of the outgoing camera, so without one to leave, the
    // default table is used even if a blend was passed.
    if (previous && blend) {
        m_dynamicBlendSettings.entries = {{.from = previous->vcam()->Name(), .blend = *blend}};
        UseBlendSettings(m_dynamicBlendSettings);
    } else {
        UseBlendSettings(m_defaultBlendSettings);
    }
    // Comes after the blend table, so that the brain already holds the right one when the
    // priorities change.
    SetCameraPriority(m_activeCamera, kLivePriority);
}

void CameraManager::SetCameraPriority(const Ref<ZorvikCamera>& changed, int priority) {
    // Null is allowed because ShowCamera also passes the outgoing camera when there is none.
    if (changed && changed->vcam())
        changed->vcam()->priority = priority;
}

Vec3 CameraManager::AlignToCamera(Vec3 direction) {
    const Ref<Camera> output = camera();
    // Just the yaw is applied, so a camera that looks down does not tilt the direction towards the
    // ground.
    return output ? AngleAxis(output->GetTransform().Euler().y, kUp) * direction : direction;
}

Vec2 CameraManager::AlignToCamera(Vec2 direction) {
    // The y of the Vec2 travels as z. After half a turn of yaw, (0, 1) comes back as (0, -1).
    const Vec3 aligned = AlignToCamera(Vec3(direction.x, 0, direction.y));
    return {aligned.x, aligned.z};
}

Ref<Camera> CameraManager::camera() {
    const Ref<CameraManager> manager = Instance();
    return manager && manager->m_currentBrain ? manager->m_currentBrain->outputCamera() : nullptr;
}

void CameraManager::AddTargetToGroup(const Ref<Transform>& member, float weight, float radius) {
    if (member)
        m_targetGroup->AddMember(member, weight, radius);
}

void CameraManager::AddTargetToGroup(const Ref<Transform>& member, float weight, float radius, float duration) {
    AddTargetToGroup(member, weight, radius);
    RemoveTargetFromGroup(member, duration);
}

void CameraManager::RemoveTargetFromGroup(const Ref<Transform>& member) {
    if (member)
        m_targetGroup->RemoveMember(member);
}

void CameraManager::RemoveTargetFromGroup(const Ref<Transform>& member, float delay) {
    Tween::DelayedCall(this, delay, [this, member] { RemoveTargetFromGroup(member); }).SetRealTime();
}

void CameraManager::Shake(ShakePreset preset) const {
    if (CanShake())
        m_shakeHelper->Shake(preset);
}

void CameraManager::Shake(ShakePreset preset, float overrideGain) const {
    if (CanShake())
        m_shakeHelper->Shake(preset, overrideGain);
}

void CameraManager::Shake(float gain, float duration, float frequency) const {
    if (CanShake())
        m_shakeHelper->Shake(gain, duration, frequency);
}

void CameraManager::Shake(float gain, float duration, Ease ease, float frequency) const {
    if (CanShake())
        m_shakeHelper->Shake(gain, duration, ease, frequency);
}

void CameraManager::OnLoad() {
    FindBrain();
    m_loadingElement->EndLoading(true);
}

void CameraManager::OnEnable() {
    World::Get().onSceneLoaded.Add(this, &CameraManager::FindBrain);
}

void CameraManager::OnDisable() {
    World::Get().onSceneLoaded.RemoveAll(this);
}

void CameraManager::OnLateUpdate() {
    const Vec3 center = CenterOfTargets();
    const bool isSingle = m_targets.size() == 1;
    // Stored ahead of the early return, so that the next frame compares with this one's count
    // whichever branch runs.
    const bool wasSingle = std::exchange(prevFrameTargetAmount, m_targets.size()) == 1;
    // A lone target is followed rigidly in this mode: the dynamic target is put right on it.
    if (isSingle && m_ignoreSpringOnSingleTarget) {
        m_dynamicMovementSettings.Reset();
        m_dynamicMovementSettings.target = center;
        m_dynamicTarget->SetPosition(center);
        return;
    }

    AdvancedVector3Spring& spring = isSingle ? m_dynamicMovementSingleTargetSettings : m_dynamicMovementSettings;
    AdvancedVector3Spring& other = isSingle ? m_dynamicMovementSettings : m_dynamicMovementSingleTargetSettings;
    // When the count changes to or from one, the other spring takes over. It inherits position and
    // velocity, so the view moves on without a jump. Going from 1 target to 2 hands over; going
    // from 2 to 3 does not.
    if (isSingle != wasSingle && !m_ignoreSpringOnSingleTarget) {
        spring.value = other.value;
        spring.vel = other.vel;
    }
    // Both springs get the new target, though just the chosen one is advanced.
    spring.target = other.target = center;
    spring.Update(Time::Delta());
    m_dynamicTarget->SetPosition(spring.value);
}

void CameraManager::FindBrain() {
    const Ref<CameraBrain> found = World::Get().FindFirst<CameraBrain>();
    // The depth setting is applied once to a newly found brain, not again when a scene load finds
    // the same one.
    if (found && found != m_currentBrain)
        found->outputCamera()->keepsDepth = GameConfig::current().graphics.renderCameraDepth;
    m_currentBrain = found;
    m_shakeHelper = found ? found->GetComponent<ScreenShakeHelper>() : nullptr;
    // Hands the remembered table to the brain just found, which may not have been there when the
    // table was chosen.
    UseBlendSettings(m_activeBlendSettings);
}

void CameraManager::UseBlendSettings(const Ref<CameraBlendTable>& table) {
    m_activeBlendSettings = table;
    if (m_currentBrain)
        m_currentBrain->customBlends = table;
}

Vec3 CameraManager::CenterOfTargets() const {
    Vec3 sum;
    float totalWeight = 0;
    for (const CameraTarget& target : m_targets) {
        sum += target.positionHandler.Position() * target.coef;
        totalWeight += target.coef;
    }
    // With a target of weight 1 at x = 0 and one of weight 100 at x = 10, x is 1000 / 101, about
    // 9.9. With no targets, or a total weight of zero, the division is skipped and the world
    // origin is returned.
    return totalWeight > 0 ? sum / totalWeight : Vec3(0);
}

Routine CameraManager::ManageCameraTargetsQueue() {
    m_isProcessingCameraTargetsQueue = true;
    while (!m_cameraTargetQueue.empty()) {
        // A copy, so that the same value is added and removed whatever happens to the queue during
        // the waits.
        const CameraTarget head = m_cameraTargetQueue.front();
        AddTarget(head);
        co_await Seconds(head.duration);
        if (head.zoomInSettings)
            co_await Seconds(StartZooms(head));
        RemoveTarget(head);
        // Popped only after the waits, which keeps the duplicate check aware of the target on
        // show.
        m_cameraTargetQueue.pop_front();
    }
    m_isProcessingCameraTargetsQueue = false;
}

float CameraManager::StartZooms(const CameraTarget& target) {
    // The caller must have checked zoomInSettings. A zoom in of 0.5 s delay and 1 s duration with
    // a zoom out of 0 s and 1 s gives 2.5, so a target held for 2 s keeps the queue for 4.5 s.
    float seconds = target.zoomInSettings->zoomDelay + target.zoomInSettings->zoomDuration;
    if (const std::shared_ptr<ZoomSettings> out = target.zoomOutSettings) {
        target.zoomInSettings->onZoomDone.Add(this, [this, out] { StartZoom(out); });
        seconds += out->zoomDelay + out->zoomDuration;
    }
    StartZoom(target.zoomInSettings);
    return seconds;
}

void CameraManager::StartZoom(const std::shared_ptr<ZoomSettings>& settings) {
    // The callback holds its own share of the settings, so they outlive the target that brought
    // them.
    Zoom(settings->wantedZoomFOV, settings->zoomDelay, settings->zoomDuration, settings->zoomEase,
         {this, [settings] { settings->onZoomDone(); }});
}

} // namespace Zorvik
