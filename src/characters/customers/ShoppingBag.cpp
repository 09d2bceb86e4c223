/*
 * Shows the bag and makes it bulge whenever the customer's trade event fires.
 */
#include "characters/customers/ShoppingBag.h"

#include "characters/customers/CustomerEM.h"
#include "engine/Essentials.h"

namespace Zorvik {
namespace {

constexpr float kSquashedScale = 0.6f;
constexpr float kBulgeDuration = 0.2f;

} // namespace

void ShoppingBag::Describe(Fields& fields) {
    fields.Required("m_customer", m_customer);
    fields.Required("m_bag", m_bag);
}

void ShoppingBag::OnCreate() {
    m_customer->onGetTrade.Add(this, &ShoppingBag::Fill);
}

void ShoppingBag::Fill() const {
    m_bag->SetActive(true);
    // A trade may come during the last bulge. Its tween is dropped first, so that two don't drive
    // the same scale, and the new one starts again from 0.6.
    Tween::KillAll(m_bag->GetTransform());
    Tween::Scale(m_bag->GetTransform(), 1.0f, kBulgeDuration).From(Vec3(kSquashedScale)).SetEase(Ease::OutBack);
}

} // namespace Zorvik
