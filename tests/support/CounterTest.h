/*
 * Puts a shop counter into the world for a test and fills it by way of the player; OpenCounter or
 * UseCounter must run before Stock, which relies on the references that UseCounter looks up.
 */
#pragma once

#include "characters/customers/CustomerLine.h"
#include "stations/selling/CashierPointInteractable.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/selling/SellingPoint.h"
#include "stations/selling/SellingPointInteractable.h"
#include "support/StationTest.h"

namespace Zorvik {

/// For a shop counter and for those who queue at it.
class CounterTest : public StationTest {
protected:
    static constexpr std::string_view kWheatCounter =
        "{base: stations/counter_1, with: {good1: Wheat}, position: [0, 0, 5]}";
    static constexpr std::string_view kEntry = "{base: stations/customer_entry, position: [0, 0, -6]}";

    void OpenCounter(std::string_view yaml = kWheatCounter) {
        Place(yaml);
        UseCounter();
    }

    // Takes the first counter and the first line in the world, so a test that has placed its own
    // counter can call this without OpenCounter.
    void UseCounter() {
        m_counter = Find<SellingPoint>();
        m_line = Find<CustomerLine>();
        m_stock = m_counter->dropZone();
        m_pile = m_counter->moneyStack();
        Step(2);
    }

    // Waits for the player's whole stack to empty, including goods carried before the call. A
    // failed assertion returns from this method only: the caller goes on, with the player still at
    // the drop zone.
    void Stock(CurrencyType good, int count) {
        Give(Player(), good, count);
        Teleport(Player(), PositionOf(m_stock));
        ASSERT_TRUE(StepUntil([] { return Player().Stack()->size() == 0; }));
        Teleport(Player(), PositionOf(m_counter->cashierZone()));
    }

    static Vec3 PositionOf(const Ref<Component>& component) { return component->GetTransform().Position(); }

    Ref<SellingPoint> m_counter;
    Ref<CustomerLine> m_line;
    Ref<SellingPointInteractable> m_stock;
    Ref<MoneyStackInteractable> m_pile;
};

} // namespace Zorvik
