#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class AnimatedCollectible;

/// Makes the empty transforms that slot grids stand on, and reuses those that were switched off.
class SlotTransformPool : public Component {
public:
    /// Active, and with nothing under it.
    Ref<Transform> GetTransformFromPool();

private:
    std::vector<Ref<Transform>> m_allTransforms;
};

/// Recycles the bills that fly from a money pile.
class AnimatedBillsPool : public Component {
public:
    void Describe(Fields& fields) override;

    /// An idle bill. A new one is inactive until it is sent flying.
    Ref<AnimatedCollectible> GetTransformFromPool();

protected:
    void OnCreate() override;

private:
    /// Pays the bills in the air at once: their pile has already given them up.
    void LandBills();
    void FindBillsInFlight(bool& isAnyInFlight) const;

    Ref<AnimatedCollectible> m_animatedBillTemplate;
    std::vector<Ref<AnimatedCollectible>> m_allCollectibles;
};

} // namespace Zorvik
