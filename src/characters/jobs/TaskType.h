#pragma once

#include "characters/trees/DataVariable.h"

#include <optional>
#include <typeindex>

namespace Zorvik {

/// The kinds of job that a tree can ask for by name.
enum class TaskType {
    Trash,
    SeedGenerator,
    CurrencyStocker,
    TakeCurrencyFromSlot,
    CashierPoint,
    FillAnySellingPoint,
    WheatCut,
    Field,
    Fishing,
    Nature,
    PutCurrencyInSlot,
    /// Where lobsters are picked up.
    FeedOrGetLobster,
    /// Where a bag of seed is handed over on the pier, and at the nets.
    BaitFishermen,
    BaitNets,
};

using DataTaskType = TypedVariable<TaskType>;
using DataTaskTypeList = TypedVariable<std::vector<TaskType>>;

namespace TaskToTypeAdapter {

/// The class of interactable that offers such jobs; nothing for a value that is no TaskType.
std::optional<std::type_index> GetTaskType(TaskType taskType);

} // namespace TaskToTypeAdapter
} // namespace Zorvik
