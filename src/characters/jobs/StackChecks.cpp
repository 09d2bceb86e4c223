/*
 * Tests of what an entity carries, each answered within a single update.
 */
#include "characters/jobs/StackChecks.h"

#include "world/entities/Entity.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {

Node::State IsStackEmptyNode::OnUpdate() {
    return ResultOf(m_entity.Value()->Stack()->GetTotalAmountOfCurrenciesInStack() == 0);
}

Node::State IsEntityInventoryFullNode::OnUpdate() {
    const Ref<StackEM>& stack = m_entity.Value()->Stack();
    // The null test comes first, so IsFull is not called on a missing stack.
    return ResultOf(!stack || stack->IsFull());
}

void EntityInventoryContainsNode::Describe(Fields& fields) {
    EntityNode::Describe(fields);
    fields.Required("m_currencyType", m_currencyType);
    fields("m_minAmount", m_minAmount);
}

Node::State EntityInventoryContainsNode::OnUpdate() {
    const Ref<StackEM>& stack = m_entity.Value()->Stack();
    // Without a stack this fails, even for a minimum of 0. With the default of 1, a single piece
    // is enough.
    return ResultOf(stack && stack->GetCurrencyAmountOfType(m_currencyType.Value()) >= m_minAmount.Value());
}

} // namespace Zorvik
