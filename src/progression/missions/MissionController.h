#pragma once

#include "core/settings/MissionSettings.h"
#include "progression/guidance/Task.h"
#include "progression/missions/MissionLibrairy.h"

namespace Zorvik {

class AUIPopup;
class MissionController;

/// How a mission stands at one moment.
struct MissionData {
    /// 0..1; a target of 0 is reached.
    float progress() const { return targetValue == 0 ? 1 : std::min(float(current) / float(targetValue), 1.0f); }

    const MissionLibrairy::Mission* mission = nullptr;
    uint64_t current = 0;
    uint64_t targetValue = 0;
    Ref<MissionTarget> missionTarget;
};

/// One currency that the player must have to act at the mission's target. It follows his gains and losses.
class SingleCurrenyNeededForMission final : public Object, public ICurrencyNeed {
public:
    SingleCurrenyNeededForMission(MissionController& owner, CurrencyType type, SharedCosts need,
                                  uint64_t currentAmount);

    uint64_t CurrentAmount() const { return m_currentAmount; }
    void SetCurrentAmount(uint64_t amount);
    /// What the player still lacks.
    uint64_t amountNeeded() const;
    void UpdateAmountNeeded(uint64_t value, bool add) override;
    Ref<IMissionListener> Listener() const override;

    Event<> onCurrentAmountChanged;
    const Ref<MissionController> controller;
    const CurrencyType currencyType;
    /// The target's whole need, which falls as it is paid.
    const SharedCosts currencyNeed;

private:
    uint64_t m_currentAmount;
    GetMissionInfo m_gains;
    SpendMissionInfo m_losses;
};

/// Runs a library: each mission until its progress is reached and its reward claimed, with its guidance and dialogues.
/// Only the position in the library is saved.
class MissionController final : public Object, public IMissionListener {
public:
    using Mission = MissionLibrairy::Mission;

    /// Whether the player holds all that the target needs; `NULL_` before that is known.
    enum class NullableBool { NULL_, TRUE, FALSE };

    MissionController(const MissionLibrairy& library, const MissionControllerSettings& controllerSettings,
                      const Callback<const Mission&>& onMissionFinishedEvent = {});

    void Start() { m_task->Start(); }
    void Stop();
    /// From its start until its last mission ends or it is stopped.
    bool IsRunning() const { return m_isRunning; }

    uint64_t Current() const { return m_current; }
    void SetCurrent(uint64_t value);
    uint64_t TargetValue() const { return m_targetValue; }
    Ref<MissionTarget> CurrentTarget() const { return m_currentTarget; }
    /// Where the guidance shows: the target, or while it cannot serve, the step that can. That is where a good it
    /// lacks comes from, or the station's own input for a good that it waits for.
    Ref<MissionTarget> LeadTarget() const { return m_leadTarget ? m_leadTarget : m_currentTarget; }
    void UpdateEventCount(uint64_t amount) override { SetCurrent(m_current + amount); }
    bool HasMissionEvent() const override { return missionEvent != nullptr; }
    bool CurrencyNeedValidated() const { return m_currencyNeedValidated == NullableBool::TRUE; }

    void FocusCamera();
    void ShowArrow(bool isShown);

    static inline StaticEvent<MissionController&> onMissionControllerStart;
    Event<const MissionData&> onMissionInit;
    /// The target was chosen, changed or cleared.
    Event<> onNewTargetSelected;
    Event<const MissionData&> onMissionProgress;
    /// The progress is reached; the claim is yet to come.
    Event<> onMissionCompleted;
    /// The display invokes this when the reward is claimed, which ends the mission.
    TaskableAction onMissionRewardClaimed;
    /// The library is complete, or the controller was stopped.
    Event<> onAllMissionCompleted;
    Event<> onMissionCurrencyNeedChange;

    const MissionControllerSettings settings;
    /// Kept after it ends, until the next starts. Null if the library was complete from the start.
    const Mission* currentMission = nullptr;
    std::vector<std::unique_ptr<SingleCurrenyNeededForMission>> currentCurrencyNeeds;

private:
    const MissionInfo& Info() const { return *currentMission->missionInfo; }
    /// Brings a saved mission index past the end of the list back to its last mission.
    void KeepSavedMissionInList() const;
    TaskPtr MakeMissionTask(const Mission& mission);
    void OnControllerStart();
    void OnMissionStart(const Mission& mission);
    void OnProgressEnd();
    void OnMissionEnd(const Mission& mission);
    void OnAllDone();
    void EndProgress();

    void SelectNewTarget();
    void OnAnyTargetEnable(MissionTarget& target);
    void PickTarget();
    void DropTarget();
    /// The target asks for something else now.
    void OnTargetNeedChanged();

    /// Follows the chain of steps from the target; moves the pointers when its end moves, unless they are new.
    void FollowLead(bool isNewGuidance);
    /// Something on the way changed.
    void CheckLead() { FollowLead(false); }
    /// The place to go before `place` can serve; null if it can, or if nothing can help it.
    Ref<MissionTarget> NextStep(const MissionTarget& place, std::vector<CurrencyType>& goods) const;
    void DropLead();

    NullableBool InitCurrencyNeedForTarget();
    NullableBool TryValidateCurrencyNeed() const;
    void SetCurrencyNeedValidated(NullableBool state);
    void OnMissionCurrencyNeedChanged();

    void PlayMissionAttributes(MissionAttributes attributes, bool firstTimeForMission);
    void ClearAttributes();
    void ShowPointers();
    void HidePointers();
    /// Shows the HUD's upgrade button. The first time, a hand leads to it and on to the target, with all else veiled.
    void ShowUIHand();
    void BringTargetIntoView(bool isFirstTime);
    void CancelUIHand();
    void OnUIHandEnd(std::string_view how);

    /// Plays the running mission's dialogue for that moment, if it has one, as soon as no popup is open.
    void PlayDialog(MissionDialogTrigger trigger);
    void PlayPendingDialog();
    /// Calls it now and says so, unless a popup is open: then it is called whenever that closes.
    bool CallOrAwaitPopup(void (MissionController::*action)());

    Ref<const MissionLibrairy> m_library;
    Callback<const Mission&> m_onMissionFinished;
    std::shared_ptr<Sequence> m_task;
    bool m_isRunning = false;
    Ref<MissionTarget> m_currentTarget;
    /// The end of the chain of steps, when it is not the target; the places on the way, and the goods that they need.
    Ref<MissionTarget> m_leadTarget;
    std::vector<Ref<MissionTarget>> m_leadPath;
    std::vector<CurrencyType> m_leadGoods;
    std::vector<Ref<MissionTarget>> m_nextPath;
    std::vector<CurrencyType> m_nextGoods;
    /// Follow what the player has of those goods.
    std::vector<std::unique_ptr<SingleCurrenyNeededForMission>> m_leadNeeds;
    std::vector<std::unique_ptr<SingleCurrenyNeededForMission>> m_retiredLeadNeeds;
    /// The pointers that the guidance plays now.
    MissionAttributes m_pointers = MissionAttributes::None;
    Ref<ArrowInstance> m_currentArrow;
    /// The popup whose closing is awaited.
    Ref<AUIPopup> m_activePopup;
    TaskPtr m_showHandSequence;
    /// Chosen when it was due, for by the time a popup closes another mission may be running.
    Ref<DialogueData> m_pendingDialog;
    uint64_t m_targetValue = 0;
    /// Null outside a mission's progress.
    MissionEvent* missionEvent = nullptr;
    NullableBool m_currencyNeedValidated = NullableBool::NULL_;
    uint64_t m_current = 0;
};

} // namespace Zorvik
