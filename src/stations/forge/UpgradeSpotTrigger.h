#pragma once

#include "world/interaction/AInteractable.h"

namespace Zorvik {

class ARectTransformVisibility;
class ParticleSystem;
class UpgradeBubble;

/// The spot before the forge. While the player stands on it, the door is open and the offer shows.
class UpgradeSpotTrigger : public AInteractable {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    void Interact(InteractData&) override {}
    bool InteractPredicate(Entity&) override { return true; }
    bool EntityInteractPrediction(Entity&) override { return true; }

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// The bubble, or at the last level the sign.
    void ShowOffer(bool isShown) const;
    void OnHideAfterUpgrade() const;
    /// Keeps the mission's arrow from covering the bubble.
    void HideArrowBehindOffer();

    Ref<UpgradeBubble> m_upgradeBubble;
    Ref<ARectTransformVisibility> m_maxRtv;
    Ref<Transform> m_forgeDoorTRS;
    /// The first stops when the player leaves, the second when the door has shut.
    std::vector<Ref<ParticleSystem>> m_particlesToPlayOnInteract;

    bool m_playerIsIn = false;
    bool m_hasHiddenArrow = false;
};

} // namespace Zorvik
