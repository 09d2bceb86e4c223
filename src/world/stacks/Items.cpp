/*
 * Pairs a currency type with a fresh copy of that currency's model under the current map.
 */
#include "world/stacks/Items.h"

#include "core/economy/Currency.h"
#include "engine/scene/Transform.h"
#include "world/map/Map.h"

namespace Zorvik {

CurrencyInstance SpawnItem(CurrencyType type, Vec3 position) {
    return {type, Instantiate(Currency::Of(type).model, position, Quat(), Map::CurrentRoot())};
}

} // namespace Zorvik
