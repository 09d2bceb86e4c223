#pragma once

#include "core/economy/StructureInterfaces.h"
#include "core/tasks/TaskableAction.h"
#include "world/interaction/APassiveInteractable.h"

namespace Zorvik {

class Animator;
class ParticleSystem;
class WorldMessageDisplay;

/// A way out of a world, whose model springs up with effects when it is bought.
class AWorldExit : public APassiveInteractable, public IBuildableStructure {
public:
    void Describe(Fields& fields) override;
    Ref<SceneObject> GetBuildTarget() override;

protected:
    void SpringUp(Transform& model);

private:
    Ref<Transform> m_missionTarget;
    std::vector<Ref<ParticleSystem>> m_particleSystems;
};

/// The bridge that reveals the next world.
class BridgeInteractable : public AWorldExit {
public:
    /// The milestone of the lesson that shows the world map.
    static constexpr const char* kWorldMapLesson = "Used World Map Button FTUE";

    void Describe(Fields& fields) override;
    void Build() override;
    /// Announces the next world again, as long as the player has not learnt to use the world map.
    void BuildFromLoad() override;
    bool IsBuilt() const { return m_isBuilt; }

    static inline Static<TaskableAction> onBridgeBuild;

private:
    void AnnounceNextWorld();

    Ref<Transform> m_bridgeTransform;
    bool m_isBuilt = false;
};

/// A car: for the rest of the run in which it is bought, leaving a world counts as a journey by car.
class CarInteractable : public AWorldExit {
public:
    void Describe(Fields& fields) override;
    void Build() override;
    void BuildFromLoad() override;

    /// Tells the missions of a journey by car.
    static void OnQuitMap();

private:
    Ref<Transform> m_carTransform;
};

/// Stands where a world will one day begin, and says so to a visitor.
class ComingSoonInteractable : public APassiveInteractable, public IBuildableStructure {
public:
    void Describe(Fields& fields) override;

    void Interact(InteractData& data) override;
    void Build() override {}
    void BuildFromLoad() override {}
    Ref<SceneObject> GetBuildTarget() override { return GetObject(); }

private:
    Ref<Animator> m_animator;
    Ref<WorldMessageDisplay> m_worldMessageDisplay;
    /// A trigger of the animator.
    std::string m_animationNameToPlay;
};

} // namespace Zorvik
