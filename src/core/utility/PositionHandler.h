#pragma once

#include "engine/scene/Transform.h"

namespace Zorvik {

/// A place that is either a fixed point or wherever a transform is. It converts from both.
class PositionHandler {
public:
    PositionHandler() = default;
    PositionHandler(Vec3 point) : m_followPosition(point) {}
    PositionHandler(const Ref<Transform>& transform);
    PositionHandler(Transform& transform) : PositionHandler(Ref<Transform>(transform)) {}
    void Describe(Fields& fields);

    bool isTransform() const { return bool(m_transformToFollow); }
    /// Once the transform is destroyed, the last position that this copy read from it.
    Vec3 Position() const;
    /// The same transform, wherever each copy last saw it, or the same fixed point.
    bool operator==(const PositionHandler& other) const {
        return m_transformToFollow == other.m_transformToFollow &&
               (!m_transformToFollow.Id().IsNull() || m_followPosition == other.m_followPosition);
    }

private:
    Ref<Transform> m_transformToFollow;
    mutable Vec3 m_followPosition;
};

} // namespace Zorvik
