/*
 * Gives the one occupant of a seat its place, order and pose. A customer claims the seat with
 * AddCustomer, sits down once it arrives, and stands up when it gives up its first position,
 * before RemoveCustomer frees the seat.
 */
#include "characters/customers/CustomerChair.h"

#include "characters/customers/CustomerEM.h"
#include "core/economy/CurrencyModel.h"
#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "ui/currency/MultiCurrencyDisplay.h"

namespace Zorvik {
namespace {

constexpr int kLargestOrder = 2;
constexpr float kSitDownDuration = 0.2f;

void SetSitting(const CustomerEM& customer, bool isSitting) {
    if (customer.animator())
        customer.animator()->SetBool("IsSitting", isSitting);
}

} // namespace

void CustomerChair::Describe(Fields& fields) {
    fields("m_sittingFwdOffset", m_sittingFwdOffset);
    fields("m_sittingUpOffset", m_sittingUpOffset);
    fields("m_desiredCurrency", m_desiredCurrency);
    fields("m_currencyDisplay", m_currencyDisplay);
}

void CustomerChair::AddCustomer(CustomerEM& customer) {
    // A repeated call must not listen to the same customer twice.
    if (m_currentCustomer == &customer)
        return;
    m_currentCustomer = customer;
    ListenTo(customer);
}

void CustomerChair::RemoveCustomer(CustomerEM& customer) {
    if (m_currentCustomer != &customer)
        return;
    StopListeningTo(customer);
    m_currentCustomer = nullptr;
}

int CustomerChair::GetCustomerIndex(const CustomerEM& customer) const {
    // Place 0 is what lets CustomerEM::OnReachPoint order on arrival; anybody else gets -1.
    return m_currentCustomer == &customer ? 0 : -1;
}

CustomerTrade CustomerChair::GetTrade(CustomerEM& customer) {
    // The upper bound is exclusive: Range(1, 3) gives 1 or 2.
    return {customer, m_desiredCurrency, Random::Range(1, kLargestOrder + 1)};
}

std::optional<CurrencyInstance> CustomerChair::TakeOneFromTrade(const CustomerTrade&) {
    return {};
}

void CustomerChair::OnCustomerReachedFirstPosition(CustomerEM& customer) {
    SetSitting(customer, true);
    // The offsets shift the customer's place along the target's forward and up, by 0.2 and 0.1
    // unless set otherwise.
    const Vec3 seat = GetCustomerPosition(customer) + GetTargetForward() * m_sittingFwdOffset + kUp * m_sittingUpOffset;
    Tween::Move(customer.GetTransform(), seat, kSitDownDuration);
}

void CustomerChair::OnCustomerLeaveFirstPosition(CustomerEM& customer) {
    SetSitting(customer, false);
}

} // namespace Zorvik
