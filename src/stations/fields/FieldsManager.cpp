/*
 * Runs several fields as one station, pooling the patches of the active ones into its own sets. A
 * change in one field makes it gather them afresh, and from the result follow the ripening sound
 * and the call for seed. Building, loading and upgrading all end in SetLevel, which reads the
 * level's row and applies it to the fields owned so far. Levels count from 1, the lists from 0.
 */
#include "stations/fields/FieldsManager.h"

#include "core/settings/GameAssets.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "stations/fields/Field.h"
#include "world/interaction/TimeInteractionZone.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

constexpr float kAppearDuration = 1;
constexpr float kEffectHeight = 2;

} // namespace

void FieldsManager::Describe(Fields& fields) {
    fields("m_allFields", m_allFields);
    fields("m_colliders", m_colliders);
    fields("m_upgradeParticles", m_upgradeParticles);
    fields("m_sowSound", m_sowSound);
    fields("m_ripeSound", m_ripeSound);
    fields("m_harvestTarget", m_harvestTarget);
    fields.Required("timeInteractionZone", timeInteractionZone);
}

void FieldsManager::Check(ContentCheck& check) {
    // Fields, colliders and rows of levels run in parallel: one index serves for all three, and a
    // list that is too short would make at() throw in play.
    if (m_colliders.size() != m_allFields.size())
        check.Error(fmt::format("the set has {} colliders for {} fields", m_colliders.size(), m_allFields.size()));
    for (const Ref<StructuresUpgrades>& table : Content::Get().LoadAll<StructuresUpgrades>()) {
        const size_t rowCount = GetStructureUpgrades(*table).size();
        if (rowCount != m_allFields.size())
            check.Error(fmt::format("the set has {} fields for {} rows of levels", m_allFields.size(), rowCount));
    }
}

void FieldsManager::OnCreate() {
    m_seedWanted = std::make_shared<CurrencyTable>(CurrencyTable{{CurrencyType::Seed, 1}});
    for (const Ref<Field>& field : m_allFields)
        field->onFieldUpdated.Add(this, &FieldsManager::GatherPatches);
}

void FieldsManager::GatherPatches() {
    // Read before the sets are cleared, so that the sound marks the step from no ripe patch to
    // some: going from 0 to 1 plays it, from 1 to 2 does not.
    const bool hadRipePatch = !grownPatches().empty();
    ClearPatches();
    for (const Ref<Field>& field : m_allFields) {
        if (field->IsActiveAndEnabled())
            AddPatches(*field);
    }
    if (!hadRipePatch && !grownPatches().empty())
        PlayWithinEarshot(m_ripeSound, GetTransform());
    ShowWhetherBare(grownPatches().empty() && plantedPatches().empty());
}

void FieldsManager::ShowWhetherBare(bool isBare) const {
    if (m_harvestTarget)
        m_harvestTarget->SetCurrencyNeed(isBare ? m_seedWanted : nullptr);
}

void FieldsManager::PlantAllSeeds() const {
    for (const Ref<Field>& field : m_allFields) {
        if (field->GetObject().IsActiveInHierarchy())
            field->PlantSeeds();
    }
    // The patches are tilled one by one, a moment later.
    ShowWhetherBare(false);
    PlayWithinEarshot(m_sowSound, GetTransform());
}

// Level 3 is index 2. Level 0 would wrap round to a huge index, which at() rejects by throwing.
Ref<SceneObject> FieldsManager::GetObjectToUpgrade(uint64_t level) {
    return m_allFields.at(level - 1)->GetObject();
}

void FieldsManager::Upgrade(uint64_t level) {
    const Ref<Transform> field = GetObjectToUpgrade(level)->GetTransform();
    // Shrunk before it is switched on, so the field does not flash up at full size.
    field->SetLocalScale(0);
    field->SetObjectActive(true);
    const auto celebrate = [this, field] { PlayAllAt(m_upgradeParticles, field->Position() + kUp * kEffectHeight); };
    Tween::Scale(field, 1, kAppearDuration).SetEase(Ease::OutBounce).OnComplete({this, celebrate});
    SetLevel(level);
}

void FieldsManager::InitUpgradeLevel(uint64_t level) {
    // Upgrade switches on just its own field, so a loaded level has to bring in the earlier ones
    // too, here without the growing effect.
    for (uint64_t owned = 1; owned <= level; ++owned)
        GetObjectToUpgrade(owned)->SetActive(true);
    SetLevel(level);
}

void FieldsManager::SetLevel(uint64_t level) {
    // Must be set before the loop, since InitFieldAtLevel reads its times from it.
    structureUpgrade =
        StructuresUpgrades::RowOf(GetStructureUpgrades(*GameAssets::current().structuresUpgrades), level);
    // Goes over the older fields as well, because the new row's growth time holds for them too.
    for (int index = 0; index < int(level); ++index)
        InitFieldAtLevel(index);
}

void FieldsManager::InitFieldAtLevel(int index) {
    m_allFields.at(index)->SetPlantGrowthDuration(structureUpgrade.DefaultOutput().conversionDuration);
    m_colliders.at(index)->SetObjectActive(true);
    timeInteractionZone->baseInteractionDuration = structureUpgrade.DefaultInput().inputDuration;
}

} // namespace Zorvik
