#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class DynamicBody;

/// Makes one body of the colliders on and below its object, which triggers then notice. A dynamic body is moved by the
/// simulation; a kinematic one goes wherever its transform is put.
///
/// The transform can be read and set at any time. In a physics step it holds the simulated pose; in the rest of the
/// frame, if `interpolates`, the pose that is drawn. Setting its position is a jump that keeps the velocity.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    void Describe(Fields& fields) override;

    /// Metres a second; zero for a body that is kinematic or switched off.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool isKinematic);

    float mass = 1;
    /// At zero, a velocity that is set is the velocity that the body has along the ground.
    float friction = 0;
    bool usesGravity = true;
    /// The simulation never turns it; the game still can.
    bool freezesRotation = false;
    /// Draws it between its last two physics steps.
    bool interpolates = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void SetSimulated(bool isSimulated);

    bool m_isKinematic = false;
    std::unique_ptr<DynamicBody> m_dynamic;
};

} // namespace Zorvik
