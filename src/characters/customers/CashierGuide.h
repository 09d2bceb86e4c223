#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class CustomerLine;
class MissionTarget;

/// Leads a player who needs money to the till: its target is on while there is a sale to make and no helper to make it.
class CashierGuide : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    bool HasSaleToMake() const;

    Ref<CustomerLine> m_line;
    Ref<MissionTarget> m_target;
};

} // namespace Zorvik
