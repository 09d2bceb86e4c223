/*
 * Keeps a field's patches, its requirement bubble and its listeners in step. The patches come from
 * the scene data or are laid out in OnCreate, and OnStart then dries and subscribes to them. From
 * there a patch's change is sorted by SortPatch before Announce derives the bubble from the state
 * of the whole field.
 */
#include "stations/fields/Field.h"

#include "core/settings/GameAssets.h"
#include "engine/Essentials.h"
#include "ui/bubbles/RequirementBubble.h"

namespace Zorvik {

void Field::Describe(Fields& fields) {
    fields("plantPatchTemplate", plantPatchTemplate);
    fields("m_patchContainer", m_patchContainer);
    fields("m_row", m_row);
    fields("m_collumn", m_collumn);
    fields("m_spacing", m_spacing);
    fields("plantPatchList", plantPatchList);
    fields.Required("m_requirementBubble", m_requirementBubble);
}

void Field::OnCreate() {
    if (plantPatchList.empty())
        LayOutPatches();
}

void Field::LayOutPatches() {
    // Centres the grid on the container: with 3 columns and 2 rows the middle is (1, 0.5), so
    // patch 4, in column 1 and row 1, lies at (0, 0.5) times the spacing.
    const Vec2 middle = Vec2(m_collumn - 1, m_row - 1) / 2.0f;
    for (int i = 0; i < m_row * m_collumn; ++i) {
        const Vec2 place = (Vec2(i % m_collumn, i / m_collumn) - middle) * m_spacing;
        const Ref<PlantingPatch> patch = Instantiate(plantPatchTemplate, m_patchContainer);
        patch->GetTransform().SetLocalPosition({place.x, 0, place.y});
        patch->GrowthDuration = m_plantGrowthDuration;
        patch->HidePlant();
        plantPatchList.push_back(patch);
    }
}

void Field::OnStart() {
    for (const Ref<PlantingPatch>& patch : plantPatchList) {
        patch->SetCurrentPlantingState(PlantingPatch::PlantingState::Dry);
        patch->onPlantStatusChanged.Add(this, &Field::OnPatchChanged);
        patch->HidePlant();
        SortPatch(*patch);
    }
    // Announced once after the loop, when all patches are sorted, and not for each patch.
    Announce();
}

void Field::SetPlantGrowthDuration(float seconds) {
    // Kept as well as passed on, so it also reaches patches that LayOutPatches creates later.
    m_plantGrowthDuration = seconds;
    for (const Ref<PlantingPatch>& patch : plantPatchList)
        patch->GrowthDuration = seconds;
}

void Field::PlantSeeds() const {
    for (const Ref<PlantingPatch>& patch : driedPatches())
        patch->Sow();
}

void Field::OnPatchChanged(PlantingPatch& patch) {
    SortPatch(patch);
    Announce();
}

void Field::Announce() {
    using Job = GameAssets::InteractionAsset::InteractionType;
    switch (GetFieldState()) {
    case PlantingPatch::PlantingState::Dry:
        m_requirementBubble->ChangeIcon(Job::PlantSeed);
        break;
    case PlantingPatch::PlantingState::Planted:
        m_requirementBubble->SetVisible(false);
        break;
    case PlantingPatch::PlantingState::Grown:
        m_requirementBubble->ChangeIcon(Job::HarvestField);
        break;
    }
    onFieldUpdated();
}

} // namespace Zorvik
