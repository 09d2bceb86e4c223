#pragma once

#include "core/economy/CurrencyTable.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class CustomerLine;
class MissionTarget;

/// Leads a player who needs money to the till: its target is on while there is a sale to make and no helper to make it.
/// While a customer waits for a good that the counter lacks and the world gives, and no bills lie on its pile, the
/// target is on too, and asks for that good. While a helper makes a sale and no bills lie on any pile, the counter's
/// pile, where they will land, is where money comes from.
class CashierGuide : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    bool HasSaleToMake() const;
    /// Whether bills lie on the pile of some other counter.
    bool AreBillsLyingElsewhere() const;
    /// What the first customer who waits in vain asks for; `Unknown` if none does, or bills wait to be picked up.
    CurrencyType LackingGood() const;

    Ref<CustomerLine> m_line;
    Ref<MissionTarget> m_target;
    CurrencyType m_asksFor = CurrencyType::Unknown;
};

} // namespace Zorvik
