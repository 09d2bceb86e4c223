#pragma once

#include "ui/windows/UICanvasParent.h"
#include "world/missions/MissionEvent.h"

namespace Zorvik {

class AUpgradeAsset;
class AUpgradeElementDisplay;
class MissionTarget;
class RectTransformAnimation;
class UnlockableSavedInfos;

/// One row of the upgrade popup. It feeds its elements, tells missions of each level bought, and keeps a mission target
/// on its buy button.
class UpgradeDisplay : public UIElementBehaviour {
public:
    enum class EntityDisplayType { PLAYER, WORKER };

    void Describe(Fields& fields) override;

    /// Only the first call counts.
    virtual void Init(const Ref<AUpgradeAsset>& asset);
    const Ref<AUpgradeAsset>& UpgradeAsset() const { return m_upgradeAsset; }
    void DoShine();
    /// Takes effect at the end of the frame.
    void UpdateMissionTarget();

    static inline MissionEvent onUpgradeDone{ContextType::Player};

protected:
    void OnCreate() override;
    void OnCanvasParentEnabled() override;
    virtual void OnUpgradeDone();
    virtual void OnMaxedOut();

private:
    void InitMissionTarget();
    Routine RefreshMissionTargetAtEndOfFrame();
    /// Registers the target afresh, for the hire or for the next level.
    void RefreshMissionTarget();
    /// Null for an upgrade of the player.
    std::shared_ptr<UnlockableSavedInfos> HelperRecord() const;

    Ref<AUpgradeAsset> m_upgradeAsset;
    Ref<SceneObject> m_shineParentGO;
    Ref<RectTransformAnimation> m_shineAnimation;
    bool m_initAtAwake = true;
    EntityDisplayType m_entityDisplayType = EntityDisplayType::PLAYER;
    std::vector<Ref<AUpgradeElementDisplay>> m_upgradeDisplayElementList;
    Ref<MissionTarget> m_uiMissionTargetPrefab;

    bool m_initialized = false;
    Ref<MissionTarget> m_missionTarget;
};

} // namespace Zorvik
