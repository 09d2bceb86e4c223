/*
 * Keeps what a capture needs between callbacks: who holds the flag, and how long it still rests.
 * The two are independent, as an actor may leave during the cooldown or stay beyond it.
 */
#pragma once

#include "core/utility/Spring.h"
#include "engine/base/Color.h"
#include "world/camera/CameraTarget.h"
#include "world/interaction/AInteractable.h"

namespace Zorvik {

class AnimatedCollectible;
class Image;

/// A flag that one actor at a time captures by standing at it. It throws him some collectibles, then cools down.
class FlagInteractable final : public AInteractable {
public:
    void Describe(Fields& fields) override;

    bool InteractPredicate(Entity& entity) override;
    // Follows the same rule as the real interaction, so the two can't disagree.
    bool EntityInteractPrediction(Entity& entity) override { return InteractPredicate(entity); }
    void OnActorInteractStart(InteractData& data) override;
    void OnActorInteractProgress(InteractData& data) override;
    void OnActorInteractEnd(InteractData& data) override;
    void Interact(InteractData& data) override;
    void OnActorZoneExit(Entity& entity) override;

private:
    void OnCreate() override { Init(); }
    void OnUpdate() override;
    void InitZone() override;
    void InitUI() override { SetFill(0); }
    bool IsCoolingDown() const { return m_cooldownRemaining > 0; }
    void SetFill(float amount) const;

    CameraTarget m_target;
    Ref<Transform> m_flagVisuals;
    AdvancedVector3Spring m_flagScaleSpring;
    Ref<Image> m_fillImage;
    Ref<AnimatedCollectible> m_collectibleToInstantiate;
    float m_cooldown = 5;
    Ref<Image> m_backgroundImage;
    Color m_defaultColor;
    Color m_cooldownColor;

    // Null while the flag is free. Compared by identity, and not cleared when an interaction
    // merely ends.
    Ref<Entity> m_entityUsing;
    // In seconds. The last subtraction may take it below 0, which also counts as ready.
    float m_cooldownRemaining = 0;
};

} // namespace Zorvik
