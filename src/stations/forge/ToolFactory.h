#pragma once

#include "core/economy/StructureInterfaces.h"
#include "engine/scene/Component.h"
#include "world/movement/ForwardMoverEM.h"

namespace Zorvik {

class ParticleSystem;
class SoundInfo;
class ToolUnlockerInteractable;
class UpgradeBubble;

/// The forge as a building.
class ToolFactory : public Component, public IBuildableStructure {
public:
    void Describe(Fields& fields) override;

    void Build() override;
    void BuildFromLoad() override { Build(); }
    Ref<SceneObject> GetBuildTarget() override;

private:
    Ref<Transform> m_buildTarget;
    Ref<UpgradeBubble> m_upgradeBubble;
};

/// The forge as the seller of tool levels. It hands each new tool to the player with a little show.
class ToolFactoryUpgrade : public Component, public IUpgradableStructure {
public:
    void Describe(Fields& fields) override;

    void Upgrade(uint64_t level) override;
    void InitUpgradeLevel(uint64_t level) override;
    Ref<SceneObject> GetObjectToUpgrade(uint64_t) override { return GetObject(); }

private:
    void CheckIfNewToolIsUnlocked(uint64_t level, bool isFromData);
    void UnlockNewTool(ToolUnlockerInteractable& spot, bool isFromData);
    void PlayUpgradedToolAnimation() const;
    Routine PlayNewTookUnlockedAnimation(Ref<ToolUnlockerInteractable> spot);
    void EmptyHands() const;
    void ThrowToPlayer(const Ref<ToolUnlockerInteractable>& spot);
    void CatchTool(ToolUnlockerInteractable& spot) const;
    void EndShow();

    Ref<UpgradeBubble> m_upgradeBubble;
    std::vector<Ref<ToolUnlockerInteractable>> m_toolToUnlocks;
    Ref<ParticleSystem> m_unlockNewToolFX;
    /// For each level that is bought, and when the player catches a new tool.
    Ref<SoundInfo> m_upgradeSound;
    Ref<SoundInfo> m_newToolSound;

    /// How the player turned before the show that is running; nothing between shows.
    std::optional<ForwardMoverEM::AlignMethod> m_alignMethodBeforeShow;
};

} // namespace Zorvik
