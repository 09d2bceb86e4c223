/*
 * Counts down askFrequency in game time, then takes one item of requestType from the counter and
 * sends it hopping to this object, where it is destroyed.
 */
#include "stations/selling/FakeCustomer.h"

#include "core/economy/CurrencyModel.h"
#include "engine/Essentials.h"
#include "stations/selling/SellingPoint.h"
#include "world/exchange/Exchange.h"

namespace Zorvik {

void FakeCustomer::Describe(Fields& fields) {
    fields.Required("sellingPoint", sellingPoint);
    fields.Required("requestType", requestType);
    fields("askFrequency", askFrequency);
}

void FakeCustomer::OnUpdate() {
    m_timerCurrentValue -= Time::Delta();
    if (m_timerCurrentValue > 0)
        return;
    // Reset before the counter answers, so a closed counter is asked again after a full period,
    // not on the next frame.
    m_timerCurrentValue = askFrequency;
    if (const std::optional<CurrencyInstance> item = sellingPoint->TakeOneFromSlotManager(requestType))
        ZKExchange::Hop(item->currencyModel->GetObject(), GetTransform().Position()).DestroyOnArrival().Start();
}

} // namespace Zorvik
