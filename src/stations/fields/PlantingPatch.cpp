/*
 * Takes a patch round from dry to planted to grown, and sorts patches into sets by that state. Sow
 * marks the patch planted when its tilling starts, OnUpdate counts the time until it is grown, and
 * a harvest sets it dry and hides the plant. A change of state raises an event, through which
 * owners can keep their sets up to date.
 */
#include "stations/fields/PlantingPatch.h"

#include "engine/Essentials.h"
#include "engine/time/Progress.h"
#include "stations/fields/FieldInteractables.h"
#include "world/visuals/InstancedRenderer.h"

namespace Zorvik {
namespace {

constexpr float kTilledScale = 100;
constexpr float kShortestTilling = 0.3f;
constexpr float kLongestTilling = 0.8f;
constexpr float kLongestTillingDelay = 0.3f;
constexpr float kFirstSproutScale = 0.2f;
constexpr float kRipenDuration = 0.33f;

} // namespace

void PlantingPatch::Describe(Fields& fields) {
    fields("patch", patch);
    fields.Required("plantTfm", plantTfm);
    fields.Required("grassTfm", grassTfm);
    fields.Required("dirtBase", dirtBase);
    fields.Required("m_linkedInteractable", m_linkedInteractable);
}

void PlantingPatch::SetCurrentPlantingState(PlantingState state) {
    if (state == m_currentState)
        return;
    m_currentState = state;
    onPlantStatusChanged(*this);
}

void PlantingPatch::Sow() {
    // Random lengths and delays keep patches sown together from moving in step. Until its delay is
    // over, a patch still counts as dry.
    const float duration = Random::Range(kShortestTilling, kLongestTilling);
    Tween::Scale(dirtBase->GetTransform(), kTilledScale, duration)
        .SetDelay(Random::Range(0.0f, kLongestTillingDelay))
        .OnStart({this, [this] { SetCurrentPlantingState(PlantingState::Planted); }});
}

void PlantingPatch::HidePlant() {
    // A plant can be cut while it is still popping up; left running, the tween would scale it back
    // into view.
    m_tween.Kill();
    grassTfm->SetLocalScale(0);
    dirtBase->GetTransform().SetLocalScale(0);
    plantTfm->SetLocalScale(0);
}

void PlantingPatch::OnUpdate() {
    if (m_currentState != PlantingState::Planted)
        return;
    m_currentGrowDuration += Time::Delta();
    const float growth = Clamp01(AdvanceProgress(0, m_currentGrowDuration, GrowthDuration));
    // Halfway through, a growth of 0.5 gives a scale of 0.6.
    grassTfm->SetLocalScale(glm::mix(kFirstSproutScale, 1.0f, growth));
    if (m_currentGrowDuration < GrowthDuration)
        return;
    // Without the reset, the next sowing would ripen on its first update.
    m_currentGrowDuration = 0;
    SetCurrentPlantingState(PlantingState::Grown);
    m_tween = Tween::Scale(plantTfm, 1, kRipenDuration).SetEase(Ease::OutBack);
}

PlantingPatch::PlantingState PatchSets::GetFieldState() const {
    using enum PlantingPatch::PlantingState;
    if (!m_grownPatches.empty())
        return Grown;
    // With no patches at all this answers Planted, so there is nothing to sow or cut.
    return m_driedPatches.empty() ? Planted : Dry;
}

void PatchSets::SortPatch(PlantingPatch& patch) {
    // The state is the index into this array, so its order must match the enum: Dry, Planted,
    // Grown.
    const std::array setsByState{&m_driedPatches, &m_plantedPatches, &m_grownPatches};
    for (Set* set : setsByState)
        RemoveFirst(*set, &patch);
    setsByState.at(size_t(patch.CurrentPlantingState()))->push_back(patch);
}

void PatchSets::AddPatches(const PatchSets& other) {
    std::ranges::copy(other.m_grownPatches, std::back_inserter(m_grownPatches));
    std::ranges::copy(other.m_driedPatches, std::back_inserter(m_driedPatches));
    std::ranges::copy(other.m_plantedPatches, std::back_inserter(m_plantedPatches));
}

void PatchSets::ClearPatches() {
    m_grownPatches.clear();
    m_driedPatches.clear();
    m_plantedPatches.clear();
}

} // namespace Zorvik
