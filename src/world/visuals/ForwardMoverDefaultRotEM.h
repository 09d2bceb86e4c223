#pragma once

#include "world/movement/ForwardMoverEM.h"

namespace Zorvik {

/// Turns back to a resting direction whenever there is no other to face.
class ForwardMoverDefaultRotEM : public ForwardMoverEM {
public:
    void Describe(Fields& fields) override;

    void LookDirection(Vec3 direction) override;
    void SetDefaultRot(Vec3 direction) { m_defaultRot = direction; }

private:
    Vec3 m_defaultRot;
};

} // namespace Zorvik
