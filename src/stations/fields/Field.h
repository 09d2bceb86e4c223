#pragma once

#include "stations/fields/PlantingPatch.h"

namespace Zorvik {

class RequirementBubble;

/// A grid of patches, with a bubble that says what they need.
class Field : public Component, public PatchSets {
public:
    void Describe(Fields& fields) override;

    /// Sows every dry patch.
    void PlantSeeds() const;
    float patchCount() const { return float(m_row * m_collumn); }
    /// In seconds. Growing patches keep the time that they have had.
    float PlantGrowthDuration() const { return m_plantGrowthDuration; }
    void SetPlantGrowthDuration(float seconds);

    /// A patch has changed its state.
    Event<> onFieldUpdated;
    /// Left empty in content, it is laid out from `plantPatchTemplate`, centred on the container.
    std::vector<Ref<PlantingPatch>> plantPatchList;
    Ref<PlantingPatch> plantPatchTemplate;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void LayOutPatches();
    void OnPatchChanged(PlantingPatch& patch);
    void Announce();

    Ref<Transform> m_patchContainer;
    int m_row = 0;
    int m_collumn = 0;
    Vec2 m_spacing{0.5f};
    float m_plantGrowthDuration = 0;
    Ref<RequirementBubble> m_requirementBubble;
};

} // namespace Zorvik
