/*
 * Ties the customer who asks to one type of currency and the amount wanted.
 */
#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/base/Object.h"

namespace Zorvik {

class CustomerEM;

/// A customer's order.
struct CustomerTrade {
    Ref<CustomerEM> requestCustomer;
    CurrencyType requestType = CurrencyType::Unknown;
    int requestAmount = 0;
};

} // namespace Zorvik
