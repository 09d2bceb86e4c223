/*
 * Models a target with room for one, where m_currentCustomer alone tells whether the seat is
 * taken. Ordering goes through the same calls as at a counter, but the order stays open because no
 * trade can be completed.
 */
#pragma once

#include "characters/customers/ACustomerTarget.h"

namespace Zorvik {

/// Seats one customer, who orders a fixed good. Nothing serves a chair, so the customer stays.
class CustomerChair : public ACustomerTarget {
public:
    void Describe(Fields& fields) override;

    bool HasSpaceForCustomer() const override { return !IsFull(); }
    // The seat counts as taken from the moment its customer sets out, not from when it sits.
    bool IsFull() const override { return bool(m_currentCustomer); }
    void AddCustomer(CustomerEM& customer) override;
    void RemoveCustomer(CustomerEM& customer) override;
    int GetCustomerIndex(const CustomerEM& customer) const override;
    CustomerTrade GetTrade(CustomerEM& customer) override;
    // CustomerEM starts CompleteTrade only on true, so TakeOneFromTrade is not reached from there.
    bool CanCompleteTrade(const CustomerTrade&) const override { return false; }
    std::optional<CurrencyInstance> TakeOneFromTrade(const CustomerTrade& trade) override;
    void OnCustomerReachedFirstPosition(CustomerEM& customer) override;
    void OnCustomerLeaveFirstPosition(CustomerEM& customer) override;

protected:
    Ref<MultiCurrencyDisplay> BubbleOf(const CustomerEM&) const override { return m_currencyDisplay; }

private:
    float m_sittingFwdOffset = 0.2f;
    float m_sittingUpOffset = 0.1f;
    CurrencyType m_desiredCurrency = CurrencyType::Skewer;
    Ref<MultiCurrencyDisplay> m_currencyDisplay;
    Ref<CustomerEM> m_currentCustomer;
};

} // namespace Zorvik
