/*
 * Steers a mission target at a selling counter from the state of its customer line. On each update
 * it decides whether there is a sale for the farmer to make, or else a good that a waiting
 * customer lacks, and sets the target to match. It also tells the counter's money stack whether
 * bills are on their way.
 */
#include "characters/customers/CashierGuide.h"

#include "characters/customers/CustomerLine.h"
#include "engine/content/Fields.h"
#include "stations/selling/CashierPointInteractable.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/selling/SellingPoint.h"
#include "stations/selling/SellingPointInteractable.h"
#include "world/missions/MissionManager.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {

void CashierGuide::Describe(Fields& fields) {
    fields.Required("m_line", m_line);
    fields.Required("m_target", m_target);
}

// Without a helper, a possible sale turns the target on with no currency need. With a helper, or
// with nothing to sell, the target is on only while LackingGood names a good, and then asks for
// it.
void CashierGuide::OnUpdate() {
    const SellingPoint& counter = *m_line->sellingPoint();
    const bool isSelling = HasSaleToMake();
    const bool hasHelper = counter.cashierZone()->HasHelper();
    const bool hasSale = !hasHelper && isSelling;
    const CurrencyType lacking = hasSale ? CurrencyType::Unknown : LackingGood();
    // The exchange stores the new good and returns the old one, so a table is built only when the
    // good changes. Its amount is 1, whatever the customer ordered.
    if (lacking != std::exchange(m_asksFor, lacking))
        m_target->SetCurrencyNeed(
            lacking == CurrencyType::Unknown ? nullptr : std::make_shared<CurrencyTable>(CurrencyTable{{lacking, 1}}));
    m_target->SetEnabled(hasSale || lacking != CurrencyType::Unknown);
    counter.moneyStack()->SetBillsComing(hasHelper && isSelling && !AreBillsLyingElsewhere());
}

namespace {

/// Whether some place in the world gives the good.
bool IsToBeHad(CurrencyType good) {
    const CurrencyContext wanted(good);
    const auto gives = [&wanted](const GenericContext& context) { return wanted.IsContextMatching(context); };
    return bool(MissionManager::Instance()->GetNearestMissionTarget(VerbType::Get, ContextType::Currency, gives));
}

} // namespace

bool CashierGuide::HasSaleToMake() const {
    const SellingPointInteractable& stock = *m_line->sellingPoint()->dropZone();
    // An empty line of customers gives false, and empty references in it are passed over.
    return std::ranges::any_of(m_line->servedCustomers(), [&](const Ref<CustomerEM>& customer) {
        if (!customer)
            return false;
        // Between two orders any stock will do, or the arrow would swing away after each customer.
        return customer->IsWaitingForTrade() ? stock.CanCompleteTrade(customer->CurrentTrade()) : !stock.IsEmpty();
    });
}

bool CashierGuide::AreBillsLyingElsewhere() const {
    const Ref<MoneyStackInteractable> own = m_line->sellingPoint()->moneyStack();
    const CurrencyContext money(CurrencyType::AnyMoney);
    const auto isLying = [&](const MissionTarget& target) {
        if (!money.IsContextMatching(target.context))
            return false;
        const Ref<MoneyStackInteractable> pile = target.GetComponentInParent<MoneyStackInteractable>();
        return pile && pile != own && pile->Worth() > 0;
    };
    // Only whether a pile was found matters here, not which one is nearest, so any fixed position
    // will do.
    return bool(
        MissionManager::Instance()->GetNearestMissionTarget(VerbType::Get, ContextType::Currency, isLying, Vec3(0)));
}

// Takes customers in the line's order and skips a good that no mission target gives. If the first
// lacks such a good and the second lacks one that can be had, the second's good is returned.
CurrencyType CashierGuide::LackingGood() const {
    // Bills to pick up come first.
    if (m_line->sellingPoint()->moneyStack()->Worth() > 0)
        return CurrencyType::Unknown;
    const SellingPointInteractable& stock = *m_line->sellingPoint()->dropZone();
    for (const Ref<CustomerEM>& customer : m_line->servedCustomers()) {
        // The search through the mission targets stands last, so it runs only for a waiting
        // customer whom the stock cannot serve.
        if (customer && customer->IsWaitingForTrade() && !stock.CanCompleteTrade(customer->CurrentTrade()) &&
            IsToBeHad(customer->CurrentTrade().requestType))
            return customer->CurrentTrade().requestType;
    }
    return CurrencyType::Unknown;
}

} // namespace Zorvik
