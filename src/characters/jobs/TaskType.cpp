/*
 * Translates a job kind, as chosen in a tree, into the runtime type of the interactable class that
 * offers it, so that the registry can be searched by class.
 */
#include "characters/jobs/TaskType.h"

#include "stations/fields/FieldInteractables.h"
#include "stations/fields/SeedGeneratorInteractable.h"
#include "stations/fishing/Fishermen.h"
#include "stations/fishing/FishingPlace.h"
#include "stations/fishing/LobsterNetManager.h"
#include "stations/nature/NatureInteractable.h"
#include "stations/selling/CashierPointInteractable.h"
#include "stations/selling/SellingPointInteractable.h"
#include "stations/selling/TrashInteractable.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/handover/SlotInteractables.h"

namespace Zorvik {

std::optional<std::type_index> TaskToTypeAdapter::GetTaskType(TaskType taskType) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new kind without a case.
    switch (taskType) {
    case TaskType::Trash:
        // Applying typeid to a class needs its full definition, so a forward declaration would not
        // do for these types.
        return typeid(TrashInteractable);
    case TaskType::SeedGenerator:
        return typeid(SeedGeneratorInteractable);
    case TaskType::CurrencyStocker:
        return typeid(CurrencyStockerInteractable);
    case TaskType::TakeCurrencyFromSlot:
        return typeid(TakeCurrencyFromSlotInteractable);
    case TaskType::CashierPoint:
        return typeid(CashierPointInteractable);
    case TaskType::FillAnySellingPoint:
        return typeid(SellingPointInteractable);
    case TaskType::WheatCut:
        return typeid(PlantCutInteractable);
    case TaskType::Field:
        return typeid(FieldInteractable);
    case TaskType::Fishing:
        return typeid(FishingInteractable);
    // The enumerator is wider than its result: this one gives the pickup class alone, while the
    // feeding class belongs to BaitNets.
    case TaskType::FeedOrGetLobster:
        return typeid(PickupLobsterInteractable);
    case TaskType::BaitFishermen:
        return typeid(FishermenInteractable);
    case TaskType::BaitNets:
        return typeid(FeedLobsterInteractable);
    case TaskType::PutCurrencyInSlot:
        return typeid(PutCurrencyInSlotInteractable);
    case TaskType::Nature:
        return typeid(NatureInteractable);
    }
    // Reached by a number cast to TaskType that matches no enumerator. Callers must test the
    // result before they dereference it.
    return std::nullopt;
}

} // namespace Zorvik
