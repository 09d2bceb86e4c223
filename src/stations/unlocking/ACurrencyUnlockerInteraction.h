#pragma once

#include "core/economy/UnlockableSavedInfos.h"
#include "world/camera/CameraTarget.h"
#include "world/missions/MissionEvent.h"

namespace Zorvik {

class CurrenciesUnlockerInteractable;
class ElectricityStructure;
class MissionTarget;
class RenovationInteractable;
struct RenovationOrder;

/// Turns the payment of an unlocker into a renovation, counts that down, and has its kind change the world.
class ACurrencyUnlockerInteraction : public Component {
public:
    void Describe(Fields& fields) override;

    /// What the renovation bubble stands over.
    virtual Ref<SceneObject> GetInteractionObject() = 0;
    /// The kind's part of the progression name.
    virtual std::string InteractableSuffix() const = 0;
    /// What stands until this level is bought, and never again; may be absent.
    virtual Ref<SceneObject> Ruin() const = 0;

    /// Nothing without a renovation.
    std::optional<float> renovationTime() const;
    /// The debug button's short cut.
    void SkipRenovation();

    /// A level is fully paid.
    static inline MissionEvent onStructureBought{ContextType::Structure};
    /// A level, a helper or a tool is in place.
    static inline MissionEvent onStructureUnlocked{ContextType::Structure};

    Ref<CurrenciesUnlockerInteractable> currenciesUnlocker;
    /// May be absent.
    Ref<RenovationInteractable> renovationInteractable;
    /// The structure takes part in the electricity network.
    bool isElectric = false;

protected:
    /// An override calls its base first.
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    /// Absent for a structure with no cable.
    virtual Ref<ElectricityStructure> GetElectricStructure() const = 0;
    /// Puts the level in place, with its effects.
    virtual void OnUnlock() = 0;
    /// The same in silence, because the save holds this level.
    virtual void OnUnlockFromLoad() = 0;
    /// The save holds a higher level, whose unlocker restores the structure.
    virtual void OnSurpassedFromLoad() { SetRuinActive(false); }

    void SetRuinActive(bool isActive) const;
    /// The cable to look after; absent unless `isElectric`.
    Ref<ElectricityStructure> ElectricStructure() const;
    /// Writes the level into the record, moves the chain on and counts the purchase for the world.
    void CompleteRecord(uint64_t level) const;
    /// Tells the missions, and takes the build target off their list.
    void AnnounceUnlock(uint64_t level) const;
    /// What ends a build or an upgrade: the news of the next world, the sound and the checkpoint.
    void Celebrate() const;
    void SendCheckpoint() const;

private:
    void StartRenovation();
    void InitState();
    void ResumeRenovation();
    RenovationOrder MakeRenovationOrder();
    void OnRenovationFinished();
    void OnStateChanged(UnlockableState state);
    void OnCurrenciesUnlockerLocked();
    void OnCurrentLevelChanged();
    void TryLockNextFarm() const;
    void ShortenRenovation(float seconds) const;
    void TakeOffTimeAway();

    /// When the application last went away, by Time::SinceLaunch.
    double m_focusedTime = 0;
    bool m_isFocused = true;
    int m_framesRanUnfocused = 0;
    Vec3 m_missionTargetOffset;
    Ref<MissionTarget> m_buildMissionTarget;
    Ref<MissionTarget> m_buyMissionTarget;
    /// Completing it announces the next world.
    bool m_lockNextFarm = false;
    bool m_wantCameraMovementOnLocked = false;
    bool m_wantCameraMovementOnUnlockDone = false;
    CameraTarget m_onBuildCameraTarget;
};

} // namespace Zorvik
