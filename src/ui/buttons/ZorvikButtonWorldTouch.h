#pragma once

#include "ui/buttons/ZorvikButtonAddons.h"

namespace Zorvik {

class Collider;

/// Lets a button that stands in the world be clicked through its collider.
class ZorvikButtonWorldTouch : public AZorvikButtonAddon {
public:
    void Describe(Fields& fields) override;
    void OnInteractableChange(bool interactable) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override { FitCollider(); }

private:
    static constexpr float m_raycastMaxDistance = 999;

    /// Makes the collider cover the button's rectangle, wherever its pivot is.
    void FitCollider() const;
    /// One handler serves all the world buttons.
    static void OnTouchDown();

    static inline Static<int> m_btnRegisteredToTouchInputCount;
    static inline Static<LayerMask> m_layerMask;

    Ref<Collider> m_collider;
    bool m_isCounted = false;
};

} // namespace Zorvik
