#include "characters/customers/CashierGuide.h"

#include "characters/customers/CustomerLine.h"
#include "engine/content/Fields.h"
#include "stations/selling/CashierPointInteractable.h"
#include "stations/selling/SellingPoint.h"
#include "stations/selling/SellingPointInteractable.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {

void CashierGuide::Describe(Fields& fields) {
    fields.Required("m_line", m_line);
    fields.Required("m_target", m_target);
}

void CashierGuide::OnUpdate() {
    m_target->SetEnabled(!m_line->sellingPoint()->cashierZone()->HasHelper() && HasSaleToMake());
}

bool CashierGuide::HasSaleToMake() const {
    const SellingPointInteractable& stock = *m_line->sellingPoint()->dropZone();
    return std::ranges::any_of(m_line->servedCustomers(), [&](const Ref<CustomerEM>& customer) {
        if (!customer)
            return false;
        // Between two orders any stock will do, or the arrow would swing away after each customer.
        return customer->IsWaitingForTrade() ? stock.CanCompleteTrade(customer->CurrentTrade()) : !stock.IsEmpty();
    });
}

} // namespace Zorvik
