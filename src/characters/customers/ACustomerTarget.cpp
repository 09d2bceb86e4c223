/*
 * Gives customer targets their shared behaviour: a default place and facing, signing on and off
 * with CustomerManager as they are enabled and disabled, and a bubble that follows the customer's
 * trade events from request to completion.
 */
#include "characters/customers/ACustomerTarget.h"

#include "characters/customers/CustomerEM.h"
#include "characters/customers/CustomerManager.h"
#include "core/utility/VectorExtensions.h"
#include "engine/scene/Transform.h"
#include "ui/currency/MultiCurrencyDisplay.h"

namespace Zorvik {

Vec3 ACustomerTarget::GetCustomerPosition(const CustomerEM&) const {
    return Flatten(GetTransform().Position());
}

Vec3 ACustomerTarget::GetTargetForward() const {
    return Flatten(GetTransform().Forward());
}

// A derived class that overrides OnEnable or OnDisable must call these too, or the manager is not
// told of the change.
void ACustomerTarget::OnEnable() {
    CustomerManager::RegisterTarget(*this);
}

void ACustomerTarget::OnDisable() {
    CustomerManager::UnregisterTarget(*this);
}

// OnTradeStarted is virtual, so a derived class's override is what runs, although the base method
// is named here.
void ACustomerTarget::ListenTo(CustomerEM& customer) {
    customer.onTradeRequest.Add(this, &ACustomerTarget::OnTradeRequest);
    customer.onGetTrade.Add(this, &ACustomerTarget::OnTradeUpdate);
    customer.onTradeComplete.Add(this, &ACustomerTarget::OnTradeComplete);
    customer.onTradeStarted.Add(this, &ACustomerTarget::OnTradeStarted);
}

void ACustomerTarget::StopListeningTo(CustomerEM& customer) {
    customer.onTradeRequest.RemoveAll(this);
    customer.onGetTrade.RemoveAll(this);
    customer.onTradeComplete.RemoveAll(this);
    customer.onTradeStarted.RemoveAll(this);
}

// A trade without a customer, or a customer without a bubble, shows nothing. The reset comes first
// so that an earlier order does not stay in the bubble.
void ACustomerTarget::OnTradeRequest(const CustomerTrade& trade) const {
    const Ref<MultiCurrencyDisplay> bubble = trade.requestCustomer ? BubbleOf(*trade.requestCustomer) : nullptr;
    if (!bubble)
        return;
    bubble->ResetAllCurrencies();
    bubble->ShowCurrency(trade.requestType, float(trade.requestAmount));
    bubble->SetVisible(true);
}

void ACustomerTarget::OnTradeUpdate(int count, const CustomerEM& customer) const {
    const CustomerTrade& trade = customer.CurrentTrade();
    // Shows what is still owed: for a request of 5 and a count of 2, the bubble shows 3.
    if (const Ref<MultiCurrencyDisplay> bubble = BubbleOf(customer))
        bubble->UpdateCurrencyValue(trade.requestType, float(trade.requestAmount - count), {}, {},
                                    CurrencyDisplayHandler::kWholeNumber);
}

void ACustomerTarget::OnTradeComplete(const CustomerEM& customer) const {
    if (const Ref<MultiCurrencyDisplay> bubble = BubbleOf(customer))
        bubble->SetVisible(false);
}

} // namespace Zorvik
