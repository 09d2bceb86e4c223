#pragma once

#include "core/economy/StructureInterfaces.h"
#include "core/settings/Feedback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class ChickenPaddockManager;
class CurrencyStockerInteractable;
class Entity;
class IncubatorBubble;

/// The incubator's lid and body.
class IncubatorAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The lid closes by itself, a while after the last call.
    void OpenHead();
    void CloseHead();
    void BounceAll() const;

private:
    Ref<Transform> m_headTfm;
    Ref<Transform> m_Tfm;
    Vec3 m_headOpenRot;
    /// Real seconds.
    float m_openDuration = 1;
    Tween m_pendingClose;
};

/// Turns eggs into a chicken, which hatches straight into its paddock as soon as that has room.
class Incubator final : public Component, public IBuildableStructure {
public:
    void Describe(Fields& fields) override;

    /// It has no levels: being switched on is all the building that it needs.
    void Build() override { m_incubatorAnimation->BounceAll(); }
    void BuildFromLoad() override {}
    Ref<SceneObject> GetBuildTarget() override { return GetObject(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    int EggCount() const;
    void HatchIfReady();
    void CreateNewChicken();

    Ref<CurrencyStockerInteractable> m_eggStockerInteractable;
    Ref<ChickenPaddockManager> m_linkedPaddock;
    Ref<Entity> m_inPaddockChicken;
    Ref<Transform> m_eggSendTRS;
    /// By default the paddock's own destination point.
    Ref<Transform> m_chickenSpawnTRS;
    Ref<IncubatorBubble> m_bubble;
    Ref<IncubatorAnimation> m_incubatorAnimation;
    Feedback m_hatchFeedback;
    int m_eggNeededToCreateChicken = 5;
    /// For a designer's own use: a hatch always gives one chicken.
    int m_chickenCreatedPerLoop = 1;
};

} // namespace Zorvik
