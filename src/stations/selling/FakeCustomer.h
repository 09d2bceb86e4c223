#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class SellingPoint;

/// Buys one item of one good at a fixed period, for trying out a counter.
class FakeCustomer : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SellingPoint> sellingPoint;
    CurrencyType requestType = CurrencyType::Unknown;
    /// Seconds between requests.
    float askFrequency = 2;

protected:
    void OnStart() override { m_timerCurrentValue = askFrequency; }
    void OnUpdate() override;

private:
    float m_timerCurrentValue = 0;
};

} // namespace Zorvik
