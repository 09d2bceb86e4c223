#pragma once

#include "core/utility/PositionHandler.h"
#include "engine/base/OrderedMap.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace Zorvik {

/// One change of the camera's field of view.
struct ZoomSettings {
    ZoomSettings() = default;
    ZoomSettings(float fieldOfView, float delay, float duration, Ease ease, const Callback<>& onDone = {});
    void Describe(Fields& fields);

    float wantedZoomFOV = 0;
    float zoomDelay = 0;
    float zoomDuration = 0;
    Ease zoomEase = Ease::OutQuad;
    Event<> onZoomDone;
};

/// Something that draws the camera towards itself: `CameraTarget{transform, CameraTarget::kFocusWeight, seconds}`.
struct CameraTarget {
    /// Against the player's 1, it takes the view nearly all the way.
    static constexpr float kFocusWeight = 100;

    void Describe(Fields& fields);
    bool operator==(const CameraTarget&) const = default;

    PositionHandler positionHandler;
    float coef = 1;
    /// How long it is held in the focus queue, before its zoom.
    float duration = 0;
    std::shared_ptr<ZoomSettings> zoomInSettings = {};
    std::shared_ptr<ZoomSettings> zoomOutSettings = {};
};

/// A component that offers the camera a target: by default, its own object.
class CameraTargetSource : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnLink() override;
    void OnDisable() override { Withdraw(); }
    void Offer() const;
    void Withdraw() const;

private:
    CameraTarget m_targetSettings;
};

/// A camera target for as long as it is enabled.
class AutoCameraTarget : public CameraTargetSource {
protected:
    void OnEnable() override { Offer(); }
};

/// A camera target for as long as something stands in its trigger.
class TriggerCameraTarget : public CameraTargetSource {
public:
    void Describe(Fields& fields) override;

    Event<SceneObject&> onEnter;
    Event<SceneObject&> onExit;
    /// The ordinary view is switched off by the first visitor, and on again when the last has left.
    Event<> onDeactivate;
    Event<> onActivate;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    LayerMask m_layerToTarget;
    OrderedSet<Ref<SceneObject>> objectsInTrigger;
};

/// Stays at an offset from what the camera is looking at.
class DynamicCameraFollower : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnLateUpdate() override;

private:
    Vec3 m_offset;
};

} // namespace Zorvik
