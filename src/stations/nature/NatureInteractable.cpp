/*
 * Connects an actor's tool swings to a NatureDestroyable and pays out the parts that come off. The
 * predicates decide who may work; OnActorInteractStart puts the tool in hand and subscribes to
 * onToolUsed, and a landed swing then runs BreakNatureDestroyable, whose items fly to the actor
 * and enter the inventory on arrival. StopWork unsubscribes and puts the tool away. The count of
 * interactions lives on the actor's tool manager, so nodes worked at the same time share it.
 */
#include "stations/nature/NatureInteractable.h"

#include "core/economy/Currency.h"
#include "core/economy/CurrencyModel.h"
#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "stations/forge/ToolLevel.h"
#include "stations/forge/UpgradeBubble.h"
#include "stations/nature/NatureDestroyable.h"
#include "ui/bubbles/WorldMessageDisplay.h"
#include "world/entities/Inventories.h"
#include "world/exchange/Exchange.h"
#include "world/missions/MissionTarget.h"
#include "world/movement/AMovementEM.h"
#include "world/visuals/CharacterAnimationEM.h"
#include "world/visuals/ToolManagerEM.h"

namespace Zorvik {
namespace {

constexpr int kPartsPerNode = 3;
constexpr float kMessageDuration = 4;
constexpr float kFlightDuration = 0.5f;
constexpr Vec2 kHop{0, 1};

} // namespace

void NatureInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_natureDestroyable", m_natureDestroyable);
    fields.Required("m_currencyTypeToGive", m_currencyTypeToGive);
    fields.Required("m_toolTypeToUse", m_toolTypeToUse);
    fields("m_radiusToDropCurrency", m_radiusToDropCurrency);
    fields("m_stepTime", m_stepTime);
    fields("m_yOffset", m_yOffset);
    fields.Required("m_worldMessageDisplay", m_worldMessageDisplay);
    fields("m_totalAmountOfCurrenyToDrop", m_totalAmountOfCurrenyToDrop);
    fields.Required("m_missionTarget", m_missionTarget);
}

void NatureInteractable::OnCreate() {
    // Off until OnStart has asked for the current tool level.
    m_missionTarget->SetEnabled(false);
    UpgradeBubble::onToolLevelChanged.Add(this, &NatureInteractable::UpdateMissionTargetAvailability);
}

void NatureInteractable::OnStart() {
    Init();
    // A tree that is planted late has missed the forge's news.
    UpdateMissionTargetAvailability(ToolLevel::Current());
}

void NatureInteractable::UpdateMissionTargetAvailability(uint64_t toolLevel) {
    m_missionTarget->SetEnabled(ToolLevel::Damage(m_currencyTypeToGive, toolLevel) > 0);
}

bool NatureInteractable::EntityInteractPrediction(Entity& entity) {
    return m_natureDestroyable->HealthPoints() > 0 && !entity.CharacterAnimation()->IsCarrying();
}

// Has a side effect: when the tools do no damage it shows the message, even to an entity on the
// move, unless one is already playing.
bool NatureInteractable::InteractPredicate(Entity& entity) {
    if (ToolLevel::Damage(m_currencyTypeToGive, ToolLevel::Current()) > 0)
        return !entity.movement()->IsMoving() && EntityInteractPrediction(entity);
    if (!m_worldMessageDisplay->IsPlaying())
        m_worldMessageDisplay->ShowMessage(kMessageDuration);
    return false;
}

void NatureInteractable::OnActorInteractStart(InteractData& data) {
    if (m_natureDestroyable->HealthPoints() <= 0)
        return;
    ToolManagerEM& tools = *data.entity->ToolManager();
    ++tools.currentInteractionWithToolCount;
    tools.SetTool(m_toolTypeToUse, true);
    // Removed before it is added, so a repeated start doesn't make one swing hit twice.
    tools.onToolUsed.Remove(this, &NatureInteractable::BreakNatureDestroyable);
    tools.onToolUsed.Add(this, &NatureInteractable::BreakNatureDestroyable);

    Transform& actor = data.entity->GetTransform();
    actor.Face(Flatten(GetTransform().Position() - actor.Position()));
}

void NatureInteractable::StopWork(Entity& entity) {
    const Ref<ToolManagerEM> tools = entity.ToolManager();
    if (!tools)
        return;
    tools->onToolUsed.Remove(this, &NatureInteractable::BreakNatureDestroyable);
    // Both the end of the interaction and leaving the zone lead here, so the count is held at 0
    // when a second call finds nothing left to take off.
    tools->currentInteractionWithToolCount = std::max(tools->currentInteractionWithToolCount - 1, 0);
    // The tool stays in hand while another interaction is still counted.
    if (tools->currentInteractionWithToolCount == 0)
        tools->SetTool(Tool::Type::None, true);
}

void NatureInteractable::BreakNatureDestroyable(Entity& actor) {
    const int amountOfPartRemoved = m_natureDestroyable->Hit(m_currencyTypeToGive);
    // The division comes first and drops the remainder: a total of 12 gives 4 items a part, so 2
    // parts give 8, while a total of 10 gives only 3 a part.
    const int items = amountOfPartRemoved * (m_totalAmountOfCurrenyToDrop / kPartsPerNode);
    for (int i = 0; i < items; ++i)
        DropItem(actor);
}

void NatureInteractable::DropItem(Entity& actor) {
    const CurrencyType good = m_currencyTypeToGive;
    const Vec3 origin = GetTransform().Position();
    const Quat turn = AngleAxis(float(Random::Range(-180, 180)), kUp);
    const Ref<CurrencyModel> item = Instantiate(Currency::Of(good).model, origin, turn, GetTransform());
    const Vec2 scatter = Random::InsideUnitCircle() * m_radiusToDropCurrency;
    // The circle's y becomes the world's z, which spreads the items over the ground; the height
    // comes from m_yOffset.
    const Vec3 ground = origin + Vec3(scatter.x, m_yOffset, scatter.y);

    // Three steps in turn: a hop to the ground, a rest of m_stepTime, and a flight to the actor.
    // The credit waits for the arrival, one unit per item.
    ZKExchange::Exchange(item->GetObject())
        .Step(ZKExchange::Trajectory(ground, kFlightDuration).SetDisplacementRightUp(kHop, Ease::InQuart))
        .Step(ZKExchange::ExchangeStep(m_stepTime))
        .Step(ZKExchange::TargetedMovement(actor.GetTransform(), kFlightDuration).SetDisplacementRightUp(kHop))
        .OnComplete({actor, [&actor, good] { actor.inventory()->AddCurrency(good, 1); }})
        .DestroyOnArrival()
        .PaysOnArrival()
        .Start();
}

} // namespace Zorvik
