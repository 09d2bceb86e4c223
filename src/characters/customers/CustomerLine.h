#pragma once

#include "characters/customers/ACustomerTarget.h"
#include "characters/customers/CustomerEM.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

class SellingPoint;

/// The queue at a counter: short front lines side by side, one for each good on sale, fed by one back queue.
class CustomerLine : public ACustomerTarget {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    bool HasSpaceForCustomer() const override;
    bool IsFull() const override;
    void AddCustomer(CustomerEM& customer) override;
    void RemoveCustomer(CustomerEM& customer) override;
    /// The places of the back queue follow those of a full front line; -1 for a stranger.
    int GetCustomerIndex(const CustomerEM& customer) const override { return m_customerIndex.ValueOr(&customer, -1); }
    Vec3 GetCustomerPosition(const CustomerEM& customer) const override;
    Vec3 GetTargetForward() const override { return -m_lineDirection; }
    CustomerTrade GetTrade(CustomerEM& customer) override;
    bool CanCompleteTrade(const CustomerTrade& trade) const override;
    std::optional<CurrencyInstance> TakeOneFromTrade(const CustomerTrade& trade) override;
    void OnCustomerReachedFirstPosition(CustomerEM&) override {}
    void OnCustomerLeaveFirstPosition(CustomerEM& customer) override;

    /// Fills the open front lines from the back queue, and sends everybody to their places.
    void RefreshCustomersPositions();

    Vec3 lineDirection() const { return m_lineDirection; }
    const Ref<SellingPoint>& sellingPoint() const { return m_sellingPoint; }
    /// The first of each front line; absent for an empty one.
    const std::vector<Ref<CustomerEM>>& servedCustomers() const { return m_currentCustomerPerFrontLine; }

protected:
    void OnLink() override;
    void OnCreate() override;
    void OnStart() override;
    Ref<MultiCurrencyDisplay> BubbleOf(const CustomerEM& customer) const override;
    void OnTradeStarted(float duration, CustomerEM& customer) override;

private:
    using Queue = std::vector<Ref<CustomerEM>>;

    /// How many front lines are open.
    int m_currentNumberOfFrontLines() const;
    bool HasRoom(int frontLine) const { return std::ssize(m_frontCustomerLines[frontLine]) < m_customersPerFrontLine; }
    void JoinFrontLine(CustomerEM& customer, int frontLine);
    /// The first of the back queue walks to the end of a front line.
    void CallForward(int frontLine);
    void Serve(int frontLine, CustomerEM& customer);
    /// Numbers a queue from `firstPlace`, and sends those from position `from` on to their places.
    void CloseUp(const Queue& queue, int firstPlace, int from = 0);

    float m_spaceBetweenCustomers = 1;
    int m_maxNumberOfFrontLines = 2;
    int m_customersPerFrontLine = 3;
    /// These two are along the world's axes, whichever way the counter faces.
    Vec3 m_startOffset{0, 0, -2};
    Vec3 m_lineDirection{0, 0, -1};
    Ref<SellingPoint> m_sellingPoint;
    /// The back queue.
    Queue m_customerLine;
    std::vector<Queue> m_frontCustomerLines;
    OrderedMap<Ref<CustomerEM>, int> m_customerIndex;
    OrderedMap<Ref<CustomerEM>, int> m_customerFrontLineIndex;
    std::vector<Ref<MultiCurrencyDisplay>> m_currencyDisplayPerLine;
    std::vector<Ref<CustomerEM>> m_currentCustomerPerFrontLine;
};

} // namespace Zorvik
