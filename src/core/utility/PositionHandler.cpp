/*
 * Reads a place from the followed transform while there is one, and otherwise from the stored
 * point.
 */
#include "core/utility/PositionHandler.h"

#include "engine/content/Fields.h"

namespace Zorvik {

PositionHandler::PositionHandler(const Ref<Transform>& transform)
    : m_transformToFollow(transform), m_followPosition(transform ? transform->Position() : Vec3()) {}

void PositionHandler::Describe(Fields& fields) {
    fields("m_transformToFollow", m_transformToFollow);
    fields("m_followPosition", m_followPosition);
}

Vec3 PositionHandler::Position() const {
    // Saving each reading leaves an answer for when the transform is gone.
    if (m_transformToFollow)
        m_followPosition = m_transformToFollow->Position();
    return m_followPosition;
}

} // namespace Zorvik
