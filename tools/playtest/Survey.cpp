/*
 * Answers questions about the world in play, such as how far a place is, what the player carries
 * and which targets are near. Distances and loads are taken from Player, which goes through the
 * current map, so a map with a player must stand. Searches start from All, whose list may be a few
 * seconds old but is cleared of inactive components at each call.
 */
#include "playtest/Survey.h"

#include "core/economy/Currency.h"
#include "core/economy/StructureInterfaces.h"
#include "core/utility/VectorExtensions.h"
#include "progression/missions/MissionController.h"
#include "world/entities/Entity.h"
#include "world/interaction/AInteractable.h"
#include "world/interaction/APassiveInteractable.h"
#include "world/interaction/InteractionZone.h"
#include "world/missions/MissionTarget.h"
#include "world/stacks/StackEM.h"

namespace Zorvik::Survey {

Entity& Player() {
    return *Map::Current()->playerEntity;
}

bool IsSavingUp(const MissionController& quest) {
    const CurrencyType money = Currency::CurrentWorldMoney();
    // A mission with a currency as its goal is judged by that goal alone. The needs count only
    // without one, and those already met do not.
    if (const auto* currency = quest.currentMission->missionInfo->GetCurrentContext<CurrencyContext>())
        return Currency::Resolve(currency->currencyType) == money;
    return std::ranges::any_of(quest.currentCurrencyNeeds, [money](const auto& need) {
        return need->currencyType == money && need->amountNeeded() > 0;
    });
}

float DistanceTo(const Component& place) {
    return glm::length(Flatten(place.GetTransform().Position() - Player().GetTransform().Position()));
}

int Carried(CurrencyType good) {
    const StackEM& stack = *Player().Stack();
    // A cow walks behind the player and is not stacked, so the answer is 0 or 1.
    if (good == CurrencyType::Cow)
        return bool(stack.FollowingEntity());
    return stack.GetCurrencyAmountOfType(good) + stack.IsCarrying(good);
}

CurrencyType GoodOf(const MissionTarget& target) {
    const auto* currency = target.context.GetCurrentContext<CurrencyContext>();
    return currency ? currency->currencyType : CurrencyType::Unknown;
}

std::vector<Ref<MissionTarget>> Targets(VerbType verb, CurrencyType good) {
    std::vector<Ref<MissionTarget>> targets = All<MissionTarget>();
    // All hands out a copy, so erasing here leaves its memory whole. It checks only that the
    // object is active, hence the test of the component itself.
    std::erase_if(targets, [&](const Ref<MissionTarget>& target) {
        return !target->IsEnabled() || target->verbType != verb || GoodOf(*target) != good;
    });
    // Being stable, the sort keeps targets at equal distances in the order they were found.
    std::ranges::stable_sort(targets, {}, [](const Ref<MissionTarget>& target) { return DistanceTo(*target); });
    return targets;
}

const SceneObject& StationOf(const Component& part) {
    const Ref<Component> structure = part.GetComponentInParent<IBuildableStructure>().As<Component>();
    return structure ? structure->GetObject() : part.GetObject();
}

// Measures from the target to the zones, not from the player. There is no limit to the distance,
// so the result is absent only if no candidate has an active zone.
Ref<AInteractable> InteractableAt(const MissionTarget& target) {
    const Vec3 point = target.GetTransform().Position();
    Ref<AInteractable> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<AInteractable>& candidate : All<AInteractable>()) {
        const Ref<InteractionZone>& zone = candidate->interactionZone();
        if (candidate.As<APassiveInteractable>() || !zone || !zone->IsActiveAndEnabled())
            continue;
        // The square will do, as distances are only compared.
        const float distance = SqrLength(Flatten(zone->GetTransform().Position() - point));
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Zorvik::Survey
