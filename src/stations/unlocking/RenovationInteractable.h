#pragma once

#include "core/economy/UnlockableSavedInfos.h"
#include "stations/common/ARingInteractable.h"

namespace Zorvik {

class RenovationInteractableVisual;

/// What an unlocker asks of its renovation.
struct RenovationOrder {
    std::shared_ptr<UnlockableSavedInfos> record;
    std::string displayName;
    /// The building site.
    Ref<Transform> target;
    /// Builds the level.
    Callback<> unlockAction;
    /// The time has run out.
    Callback<> finishAction;
};

/// The wait between paying for a level and getting it, and the timed zone in which the player then finishes the work.
/// The unlocker's interaction does the counting down.
class RenovationInteractable : public ARingInteractable {
public:
    /// Seconds that one rewarded video takes off.
    static constexpr float kVideoSkip = 900;

    void Describe(Fields& fields) override;

    /// Begins a renovation.
    void InitUnlockableSave(const RenovationOrder& order);
    /// Resumes a saved one, less the time for which the player was away from this world.
    void ReadUnlockableSave(const RenovationOrder& order);
    void OnSkipUnlockTime();

    /// The time has run out.
    void Init() override;
    void Interact(InteractData&) override { Finish(); }
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity&) override { return true; }
    const SceneObject* GroundMarking() const override;

    Event<> onInteract;
    std::shared_ptr<UnlockableSavedInfos> unlockableSavedInfos;
    Ref<RenovationInteractableVisual> visual;
    /// Real seconds; 0 builds at once.
    float renovationTime = 0;

protected:
    void OnCreate() override;
    void InitZone() override;

private:
    void OpenSite(const RenovationOrder& order);
    void FollowCountdown(const RenovationOrder& order);
    void Finish();
};

} // namespace Zorvik
