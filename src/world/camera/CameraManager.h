#pragma once

#include "core/loading/LoadingElement.h"
#include "core/settings/ShakePreset.h"
#include "core/utility/Spring.h"
#include "engine/camera/CameraBrain.h"
#include "engine/tween/Tween.h"
#include "world/camera/CameraTarget.h"
#include "world/camera/ZorvikCamera.h"

#include <deque>
#include <optional>

namespace Zorvik {

class ScreenShakeHelper;
class TargetGroup;

/// Owns the view: which virtual camera is live, and the dynamic target that it follows, which springs to the weighted
/// centre of all camera targets.
class CameraManager : public Manager<CameraManager> {
public:
    void Describe(Fields& fields) override;

    void AddTarget(const CameraTarget& target) { m_targets.Add(target); }
    void RemoveTarget(const CameraTarget& target) { m_targets.Remove(target); }
    /// The delay is in real time.
    void RemoveTarget(const CameraTarget& target, float delay);
    /// Shows the target after those before it: held for its duration, then zoomed in and out.
    void AddTargetToTargetsQueue(const CameraTarget& target);
    /// The delay is in real time, the duration in game time.
    void Zoom(float wantedZoomFOV, float delay, float duration, Ease ease, const Callback<>& onZoomDone = {});
    float GetCurrentCameraFOV() const;

    void RegisterCamera(ZorvikCamera& added, bool select);
    void UnregisterCamera(ZorvikCamera& removed);
    void ShowCamera(ZorvikCamera& shown, std::optional<CameraBlend> blend = {});
    /// A blank id shows none.
    void ShowCamera(std::string_view id, std::optional<CameraBlend> blend = {});
    Ref<ZorvikCamera> GetCamera(std::string_view id) const { return m_cameras.ValueOr(id); }
    static void SetCameraPriority(const Ref<ZorvikCamera>& changed, int priority);

    /// Turns a direction by the camera's yaw; with no camera it stays as it is. A Vec2 is x and z.
    static Vec3 AlignToCamera(Vec3 direction);
    static Vec2 AlignToCamera(Vec2 direction);
    /// The camera that draws; absent without a manager or a brain.
    static Ref<Camera> camera();

    /// Durations and delays are in real time.
    void AddTargetToGroup(const Ref<Transform>& member, float weight, float radius);
    void AddTargetToGroup(const Ref<Transform>& member, float weight, float radius, float duration);
    void RemoveTargetFromGroup(const Ref<Transform>& member);
    void RemoveTargetFromGroup(const Ref<Transform>& member, float delay);

    /// These do nothing without a live camera.
    void Shake(ShakePreset preset) const;
    void Shake(ShakePreset preset, float overrideGain) const;
    void Shake(float gain, float duration, float frequency) const;
    void Shake(float gain, float duration, Ease ease, float frequency) const;

    const Ref<TargetGroup>& targetGroup() const { return m_targetGroup; }
    const Ref<Transform>& dynamicTarget() const { return m_dynamicTarget; }
    /// Empty for none.
    const std::string& activeCameraId() const { return m_activeCameraId; }
    const Ref<ZorvikCamera>& activeCamera() const { return m_activeCamera; }
    const Ref<CameraBrain>& brain() const { return m_currentBrain; }
    /// Whether the focus queue is playing.
    bool isMovingToTarget() const { return m_isProcessingCameraTargetsQueue; }

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void FindBrain();
    void UseBlendSettings(const Ref<CameraBlendTable>& table);
    Vec3 CenterOfTargets() const;
    Routine ManageCameraTargetsQueue();
    /// Starts a target's zoom in, with its zoom out to follow, and says how many seconds both take.
    float StartZooms(const CameraTarget& target);
    void StartZoom(const std::shared_ptr<ZoomSettings>& settings);
    bool CanShake() const { return m_shakeHelper && m_activeCamera; }

    Ref<TargetGroup> m_targetGroup;
    Ref<CameraBlendTable> m_defaultBlendSettings;
    /// Holds the one blend that a ShowCamera asked for.
    CameraBlendTable m_dynamicBlendSettings;
    Ref<Transform> m_dynamicTarget;
    AdvancedVector3Spring m_dynamicMovementSettings;
    AdvancedVector3Spring m_dynamicMovementSingleTargetSettings;
    bool m_ignoreSpringOnSingleTarget = true;
    OrderedMap<std::string, Ref<ZorvikCamera>> m_cameras;
    OrderedSet<CameraTarget> m_targets;
    std::string m_activeCameraId;
    Ref<ZorvikCamera> m_activeCamera;
    Ref<CameraBlendTable> m_activeBlendSettings;
    Ref<CameraBrain> m_currentBrain;
    Ref<ScreenShakeHelper> m_shakeHelper;
    size_t prevFrameTargetAmount = 1;
    Tween m_zoomTweener;
    std::deque<CameraTarget> m_cameraTargetQueue;
    bool m_isProcessingCameraTargetsQueue = false;
};

} // namespace Zorvik
