#pragma once

#include "engine/tween/Tween.h"
#include "world/interaction/APassiveInteractable.h"

namespace Zorvik {

class Graphic;
class RectTransform;

/// A label on the ground, whose corners grow and whose text fades while somebody stands on it.
class InteractionWorldCanvas : public APassiveInteractable {
public:
    void Describe(Fields& fields) override;

    void OnActorZoneEnter(Entity& entity) override;
    void OnActorZoneExit(Entity& entity) override;

protected:
    /// Scales the zone, a unit box, to cover the label.
    void InitZone() override;

private:
    void Animate(Vec3 cornerScale, float textAlpha);

    Ref<RectTransform> m_rectTransform;
    Ref<Transform> m_cornerTFM;
    Vec3 m_cornerTargetScale{1.1f};
    Vec3 m_cornerBaseScale{1};
    Ref<Graphic> m_textGraphics;
    Tween m_cornerTweener;
    Tween m_textTweener;
};

} // namespace Zorvik
