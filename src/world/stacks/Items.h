#pragma once

#include "core/economy/CurrencyModel.h"

namespace Zorvik {

/// A new item of a currency, unrotated, under the current map.
CurrencyInstance SpawnItem(CurrencyType type, Vec3 position);

} // namespace Zorvik
