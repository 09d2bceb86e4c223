/*
 * Runs a pier where bait handed to one fisherman starts a timed run for every active one, each
 * landing fish in slots. The interactable raises onInteract once the bag has landed; the manager
 * listens to that event on its whole list and calls OnCatchFishStart on the active fishermen. From
 * then on OnUpdate counts the run down and lands the fish. Init must have set the run length and
 * the interval before a run starts, and the manager does this for the whole list whenever the
 * level is set.
 */
#include "stations/fishing/Fishermen.h"

#include "core/economy/StructuresUpgrades.h"
#include "core/settings/GameAssets.h"
#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "ui/bubbles/RequirementBubble.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/interaction/InteractionCircularFill.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/Items.h"
#include "world/visuals/CharacterAnimationEM.h"
#include "world/visuals/ToolManagerEM.h"

#include <limits>

namespace Zorvik {
namespace {

constexpr float kTurnDuration = 0.3f;

} // namespace

void FishermenInteractable::Describe(Fields& fields) {
    ABaitInteractable::Describe(fields);
    fields.Required("m_fishermen", m_fishermen);
}

Vec3 FishermenInteractable::BaitLanding() const {
    return m_fishermen->GetTransform().Position();
}

void Fishermen::Describe(Fields& fields) {
    fields.Required("m_fishermenEntity", m_fishermenEntity);
    fields.Required("m_fishermenInteractable", m_fishermenInteractable);
    fields.Required("m_requirementBubble", m_requirementBubble);
    fields.Required("m_interactionCircularFill", m_interactionCircularFill);
    fields.Required("m_fishSlotManager", m_fishSlotManager);
    fields.Required("m_fishSpawnTRS", m_fishSpawnTRS);
    fields.Required("m_catchingFishFX", m_catchingFishFX);
    fields("m_upgradeFX", m_upgradeFX);
    fields("m_catchSound", m_catchSound);
}

void Fishermen::OnCreate() {
    m_requirementBubble->ChangeIcon(CurrencyType::Seed);
    m_interactionCircularFill->Hide();
}

// The new interval counts at once, but the new length only from the next start: a run under way
// keeps the seconds it has left.
void Fishermen::Init(float fishingDuration, int amountOfFishOverDuration) {
    m_totalFishingDuration = fishingDuration;
    m_amountOfFishOverDuration = amountOfFishOverDuration;
    // Init(10, 5) gives a fish every 2 seconds. An amount of zero gives an infinite interval
    // instead of a division by zero, so the ring stays at 0 and no fish ever falls due.
    m_timeBeetweenFish = m_amountOfFishOverDuration > 0 ? fishingDuration / float(m_amountOfFishOverDuration)
                                                        : std::numeric_limits<float>::infinity();
}

void Fishermen::OnCatchFishStart() {
    m_currentFishingTimer = m_totalFishingDuration;
    SetFishing(true);
    m_interactionCircularFill->Show();
}

void Fishermen::OnCatchFishDone() const {
    SetFishing(false);
    m_interactionCircularFill->Hide();
}

// Animation, rod, bubble and facing change together here, so the bubble that asks for bait is up
// exactly while he is not fishing.
void Fishermen::SetFishing(bool isFishing) const {
    m_fishermenEntity->CharacterAnimation()->animator()->SetBool("IsFishing", isFishing);
    m_fishermenEntity->ToolManager()->SetTool(isFishing ? Tool::Type::FishingRod : Tool::Type::None, true);
    m_requirementBubble->SetVisible(!isFishing);

    // He fishes toward the water, and waits toward whoever may bring bait.
    Transform& body = m_fishermenEntity->GetTransform();
    const Transform& sight = isFishing ? *m_fishSpawnTRS : m_fishermenInteractable->GetTransform();
    // The direction is flattened so that he turns on the spot and does not tilt toward a higher or
    // lower point.
    Tween::Rotate(body, LookRotation(Flatten(sight.Position() - body.Position())), kTurnDuration);
}

void Fishermen::OnUpdate() {
    // Zero or less means that no run is under way, which is also the state before the first bait.
    if (m_currentFishingTimer <= 0)
        return;
    m_currentTimeBeetweenFish += Time::Delta();
    m_interactionCircularFill->SetFillAmount(m_currentTimeBeetweenFish / m_timeBeetweenFish);
    if (m_timeBeetweenFish <= m_currentTimeBeetweenFish) {
        // What ran over the interval is dropped. With an interval of 2 s and frames of 0.3 s, the
        // catch comes at 2.1 s and the count starts again from 0.
        m_currentTimeBeetweenFish = 0;
        m_interactionCircularFill->SetFillAmount(0);
        // With full slots the attempt is spent: the next one comes a whole interval later, and the
        // ring stays hidden until a catch succeeds or new bait arrives.
        if (!CatchOneFish()) {
            m_interactionCircularFill->Hide();
            return;
        }
        m_interactionCircularFill->Show();
    }
    // Subtracted after the catch, so a fish that falls due in the last frame of the run is still
    // landed.
    m_currentFishingTimer -= Time::Delta();
    if (m_currentFishingTimer <= 0)
        OnCatchFishDone();
}

bool Fishermen::CatchOneFish() const {
    // Tested before anything is played or spawned, so a failed catch leaves no effect, sound or
    // loose item behind.
    if (!m_fishSlotManager->HasEmptySlot())
        return false;
    m_catchingFishFX->Play();
    PlayWithinEarshot(m_catchSound, *m_fishSpawnTRS);
    m_fishSlotManager->FillEmptySlot(SpawnItem(CurrencyType::Fish, m_fishSpawnTRS->Position()));
    return true;
}

void Fishermen::PlayUpgradeEffects() const {
    if (m_upgradeFX)
        m_upgradeFX->Play();
}

void FishermensManager::Describe(Fields& fields) {
    fields("m_fishermens", m_fishermens);
    fields("m_upgradeFX", m_upgradeFX);
    fields.Required("m_fishSlotManager", m_fishSlotManager);
    fields.Required("m_slotManagerMaxRtv", m_slotManagerMaxRtv);
}

void FishermensManager::OnCreate() {
    m_fishSlotManager->onCurrencyAddedToSlot.Add(this, &FishermensManager::OnFishSlotManagerChanged);
    m_fishSlotManager->onCurrencyTakeFromSlot.Add(this, &FishermensManager::OnFishSlotManagerChanged);
    m_slotManagerMaxRtv->SetVisible(false, 0.0f);
}

void FishermensManager::OnFishSlotManagerChanged(CurrencyType) {
    m_slotManagerMaxRtv->SetVisible(!m_fishSlotManager->HasEmptySlot());
}

std::optional<size_t> FishermensManager::LevelCount(const StructuresUpgrades& tables) const {
    // The smaller of the two counts, since a level needs both a table row and a fisherman: 5 rows
    // and 3 fishermen make 3 levels.
    return std::min(tables.Fishermen.size(), m_fishermens.size());
}

void FishermensManager::InitUpgradeLevel(uint64_t level) {
    Init(int(level));
    for (const Ref<Fishermen>& fisherman : m_fishermens) {
        Event<>& baited = fisherman->FishermenInteractable()->onInteract;
        // Removed first, so that setting a level again does not subscribe twice. Fishermen who are
        // not active yet are subscribed too, which is why Upgrade can call Init alone.
        baited.Remove(this, &FishermensManager::StartAllFishermensFishing);
        baited.Add(this, &FishermensManager::StartAllFishermensFishing);
    }
}

void FishermensManager::Init(int level) {
    const auto& output =
        StructuresUpgrades::RowOf(GameAssets::current().structuresUpgrades->Fishermen, level).DefaultOutput();
    for (int i = 0; i < level; ++i) {
        Fishermen& fisherman = *m_fishermens.at(i);
        // Those already standing are skipped, so only newcomers pop in with effects.
        if (fisherman.GetObject().IsActiveInHierarchy())
            continue;
        PopIn(fisherman.GetTransform());
        fisherman.PlayUpgradeEffects();
        PlayAt(m_upgradeFX, fisherman.GetTransform().Position() + kUp);
    }
    // The whole list gets the new output, including those above the level.
    for (const Ref<Fishermen>& fisherman : m_fishermens)
        fisherman->Init(output.conversionDuration, output.amount);
    LevelDressing::Show(*this, level);
}

void FishermensManager::StartAllFishermensFishing() {
    for (const Ref<Fishermen>& fisherman : m_fishermens) {
        if (fisherman->GetObject().IsActiveInHierarchy())
            fisherman->OnCatchFishStart();
    }
}

} // namespace Zorvik
