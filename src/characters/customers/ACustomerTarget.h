#pragma once

#include "engine/scene/Component.h"
#include "world/slots/CustomerTrade.h"

#include <optional>

namespace Zorvik {

class MultiCurrencyDisplay;
struct CurrencyInstance;

/// A place that customers go to: it says where they stand and what they order, and hands over the goods.
class ACustomerTarget : public Component {
public:
    /// Whether new customers should come into the world for it.
    virtual bool HasSpaceForCustomer() const { return true; }
    /// Nobody else may join.
    virtual bool IsFull() const { return false; }
    virtual void AddCustomer(CustomerEM& customer) = 0;
    virtual void RemoveCustomer(CustomerEM& customer) = 0;
    /// The customer's place. Place 0 orders.
    virtual int GetCustomerIndex(const CustomerEM&) const { return 0; }
    virtual Vec3 GetCustomerPosition(const CustomerEM& customer) const;
    /// The way that waiting customers face.
    virtual Vec3 GetTargetForward() const;
    virtual CustomerTrade GetTrade(CustomerEM& customer) = 0;
    virtual bool CanCompleteTrade(const CustomerTrade& trade) const = 0;
    virtual std::optional<CurrencyInstance> TakeOneFromTrade(const CustomerTrade& trade) = 0;
    virtual void OnCustomerReachedFirstPosition(CustomerEM& customer) = 0;
    virtual void OnCustomerLeaveFirstPosition(CustomerEM& customer) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// From now on the customer's bubble shows its order, counts it down and closes.
    void ListenTo(CustomerEM& customer);
    void StopListeningTo(CustomerEM& customer);
    virtual Ref<MultiCurrencyDisplay> BubbleOf(const CustomerEM& customer) const = 0;
    virtual void OnTradeStarted(float /*duration*/, CustomerEM&) {}

private:
    void OnTradeRequest(const CustomerTrade& trade) const;
    void OnTradeUpdate(int count, const CustomerEM& customer) const;
    void OnTradeComplete(const CustomerEM& customer) const;
};

} // namespace Zorvik
