#pragma once

#include "ui/buttons/ZorvikButtonAddons.h"

#include <array>

namespace Zorvik {

class Collider;

/// How the main camera drew one frame, to cast a ray through a point of that picture.
struct DrawnView {
    double realTime = -1;
    Mat4 screenToWorld{1};
    Vec2 size{1};
};

/// Lets a button that stands in the world be clicked through its collider.
class ZorvikButtonWorldTouch : public AZorvikButtonAddon {
public:
    void Describe(Fields& fields) override;
    void OnInteractableChange(bool interactable) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    static constexpr float m_raycastMaxDistance = 999;
    /// In real seconds: how long ago a button may have been drawn where the finger lands, and still take it. A finger
    /// aims at what it saw, and the camera may have moved since.
    static constexpr double kAimDelay = 0.25;
    /// Enough frames for that delay at 120 frames a second.
    static constexpr size_t kRecentViewCount = 32;

    /// Makes the collider cover the button's rectangle, wherever its pivot is.
    void FitCollider() const;
    /// One handler serves all the world buttons.
    static void OnTouchDown();
    static void RememberView();
    static Ref<ZorvikButton> ButtonOn(const Ray& ray);

    static inline Static<int> m_btnRegisteredToTouchInputCount;
    static inline Static<LayerMask> m_layerMask;
    static inline Static<std::array<DrawnView, kRecentViewCount>> m_recentViews;
    static inline Static<int> m_lastRememberedFrame{-1};

    Ref<Collider> m_collider;
    bool m_isCounted = false;
};

} // namespace Zorvik
