#pragma once

#include "engine/tween/Tween.h"
#include "world/interaction/AInteractable.h"

namespace Zorvik {

class SoundInfo;

/// Takes whatever an actor who stands still holds in the hands, and throws it as bait.
class ABaitInteractable : public AInteractable {
public:
    void Describe(Fields& fields) override;

    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity& entity) override;

protected:
    void OnStart() override { Init(); }

    virtual Vec3 BaitLanding() const = 0;
    virtual void OnBaitLanded() = 0;

private:
    void Land(const SceneObject& bait);

    Ref<SoundInfo> m_landingSound;
};

/// The props that a station gains as it grows. They are only for show.
class LevelDressing : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the props of every level up to this one, if the station has any.
    static void Show(const Component& station, uint64_t level);

private:
    /// From level 2 up; inactive until then.
    std::vector<Ref<Transform>> m_props;
};

/// Activates an object and grows it from nothing, with an overshoot.
Tween PopIn(Transform& target, float duration = 0.5f);
/// The entrance of a whole station, which starts its components afresh.
Tween RaiseStation(Transform& station);

} // namespace Zorvik
