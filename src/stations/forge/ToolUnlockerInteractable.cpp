/*
 * Lists the fields of a displayed tool; tool and currency are required, the transform and the
 * unlocked flag are not.
 */
#include "stations/forge/ToolUnlockerInteractable.h"

#include "engine/Essentials.h"

namespace Zorvik {

void ToolUnlockerInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_tool", m_tool);
    fields.Required("m_currencyToFarmWithTool", m_currencyToFarmWithTool);
    fields("m_toolTRS", m_toolTRS);
    fields("m_isUnlocked", m_isUnlocked);
}

} // namespace Zorvik
