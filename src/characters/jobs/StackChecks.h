#pragma once

#include "characters/trees/Node.h"

namespace Zorvik {

class IsStackEmptyNode final : public EntityNode {
protected:
    State OnUpdate() override;
};

/// A character with no stack counts as full.
class IsEntityInventoryFullNode final : public EntityNode {
protected:
    State OnUpdate() override;
};

/// Whether the character's stack holds at least so many of a good.
class EntityInventoryContainsNode final : public EntityNode {
public:
    void Describe(Fields& fields) override;

protected:
    State OnUpdate() override;

private:
    DataCurrencyType m_currencyType{this, CurrencyType::Unknown};
    DataInt m_minAmount{this, 1};
};

} // namespace Zorvik
