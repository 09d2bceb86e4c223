#pragma once

#include "core/economy/CurrencyType.h"
#include "core/save/SerializableDictionary.h"

#include <memory>

namespace Zorvik {

/// An amount per currency: a price, or the balances.
using CurrencyTable = SerializableDictionary<CurrencyType, uint64_t>;

/// What is left to pay. The unlock record, the pay zone and the mission targets all hold the same table.
using SharedCosts = std::shared_ptr<CurrencyTable>;

} // namespace Zorvik
