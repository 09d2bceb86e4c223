#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class InstancedRenderer;
class PlantCutInteractable;
class Renderer;

/// One square of a field: dry, then sprouting, then ripe until it is harvested.
class PlantingPatch : public Component {
public:
    enum class PlantingState { Dry, Planted, Grown };

    void Describe(Fields& fields) override;

    PlantingState CurrentPlantingState() const { return m_currentState; }
    void SetCurrentPlantingState(PlantingState state);
    /// Tills the earth after a short, random wait; from then on the patch is planted.
    void Sow();
    /// Leaves only the dry ground to see.
    void HidePlant();
    /// Where it is harvested.
    const Ref<PlantCutInteractable>& linkedInteractable() const { return m_linkedInteractable; }

    Event<PlantingPatch&> onPlantStatusChanged;
    /// Seconds from planted to grown.
    float GrowthDuration = 0;
    /// The dry ground.
    Ref<InstancedRenderer> patch;
    /// The ripe plant, and the sprouts.
    Ref<Transform> plantTfm;
    Ref<Transform> grassTfm;
    /// The tilled earth, which is whole at a scale of 100.
    Ref<Renderer> dirtBase;

protected:
    void OnUpdate() override;

private:
    PlantingState m_currentState = PlantingState::Dry;
    Ref<PlantCutInteractable> m_linkedInteractable;
    float m_currentGrowDuration = 0;
    Tween m_tween;
};

/// Patches sorted by their state, each set in the order in which its patches joined it.
class PatchSets {
public:
    using Set = std::vector<Ref<PlantingPatch>>;

    const Set& grownPatches() const { return m_grownPatches; }
    const Set& driedPatches() const { return m_driedPatches; }
    const Set& plantedPatches() const { return m_plantedPatches; }
    /// Grown if any patch is, else dry if any is, else planted.
    PlantingPatch::PlantingState GetFieldState() const;

protected:
    /// Moves the patch to the set of its state.
    void SortPatch(PlantingPatch& patch);
    void AddPatches(const PatchSets& other);
    void ClearPatches();

private:
    Set m_grownPatches;
    Set m_driedPatches;
    Set m_plantedPatches;
};

} // namespace Zorvik
