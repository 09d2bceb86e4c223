/*
 * Spawns items, fills slots with them and reads back where they are and how many the world holds.
 * The helpers use the current world and its player, so a test has to boot one first.
 */
#pragma once

#include "support/WorldTest.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/Items.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {

// On failure the listener prints the real position, which gtest could not show readably by itself.
MATCHER_P(IsAt, point, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
    // Positions come out of float arithmetic, so a thousandth of a unit is let through.
    return glm::distance(arg, point) < 1e-3f;
}

/// A WorldTest about items: on stacks, in slots and in flight.
class GoodsTest : public WorldTest {
protected:
    static constexpr Vec3 kFarAway{20, 0, 20};

    static StackEM& Stack() { return *Player().Stack(); }
    // Counts the models found in the world, wherever they are held.
    static size_t ItemsInWorld() { return World::Get().FindAll<CurrencyModel>().size(); }
    static Vec3 PositionOf(const CurrencyInstance& item) { return item.currencyModel->GetTransform().Position(); }

    static void Stock(CurrencySlotManager& slots, CurrencyType type, int count) {
        for (int i = 0; i < count; ++i)
            slots.FillEmptySlot(SpawnItem(type, {}), true);
    }
};

} // namespace Zorvik
