/*
 * Moves a body in and out of the simulation as it is enabled, disabled or made kinematic. These
 * changes meet in SetSimulated, where m_dynamic tells whether the world already has the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace Zorvik {

// Defined here, since deleting a DynamicBody through the unique_ptr needs the complete type.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields& fields) {
    fields("isKinematic", m_isKinematic);
    fields("mass", mass);
    fields("friction", friction);
    fields("usesGravity", usesGravity);
    fields("freezesRotation", freezesRotation);
    fields("interpolates", interpolates);
}

Vec3 Rigidbody::Velocity() const {
    return m_dynamic ? m_dynamic->Velocity() : Vec3(0);
}

// Without a dynamic body the value is dropped, not kept for later.
void Rigidbody::SetVelocity(Vec3 velocity) {
    if (m_dynamic)
        m_dynamic->SetVelocity(velocity);
}

void Rigidbody::SetKinematic(bool isKinematic) {
    m_isKinematic = isKinematic;
    // While switched off, the choice is just noted; OnEnable applies it.
    if (IsActiveAndEnabled())
        SetSimulated(!isKinematic);
}

void Rigidbody::OnEnable() {
    SetSimulated(!m_isKinematic);
}

void Rigidbody::OnDisable() {
    SetSimulated(false);
}

void Rigidbody::SetSimulated(bool isSimulated) {
    if (isSimulated && !m_dynamic)
        PhysicsWorld::Get().Add(*this);
    else if (!isSimulated && m_dynamic)
        PhysicsWorld::Get().Remove(*this);
    // Runs even if nothing was added or removed, as when a kinematic body is enabled.
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>())
        collider->FindBody();
}

} // namespace Zorvik
