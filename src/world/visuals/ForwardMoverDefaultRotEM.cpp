/*
 * Swaps a direction of nearly zero length for the resting one, then leaves the turning itself to
 * the base class.
 */
#include "world/visuals/ForwardMoverDefaultRotEM.h"

#include "core/utility/VectorExtensions.h"
#include "engine/content/Fields.h"

namespace Zorvik {

void ForwardMoverDefaultRotEM::Describe(Fields& fields) {
    ForwardMoverEM::Describe(fields);
    fields("m_defaultRot", m_defaultRot);
}

void ForwardMoverDefaultRotEM::LookDirection(Vec3 direction) {
    ForwardMoverEM::LookDirection(IsNearlyZero(direction) ? m_defaultRot : direction);
}

} // namespace Zorvik
