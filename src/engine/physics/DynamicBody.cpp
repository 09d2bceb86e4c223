/*
 * Runs a rigidbody as a Bullet body made of its colliders, and carries poses between the
 * simulation and the transform. BeginStep takes over what the game has changed, EndStep stores and
 * writes the simulated pose, and Show writes a blend of the last two. All of them compare the
 * transform with m_shown, the pose last written, to tell the game's changes from their own.
 * Assemble rebuilds the body when its parts or its mass have changed.
 */
#include "engine/physics/DynamicBody.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Zorvik {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kSleepingSpeed = 0.02f;
constexpr float kLightestMass = 1e-4f;
/// A part that has shifted in its body by less than this, in metres or radians, has not moved.
constexpr float kPartTolerance = 1e-3f;

// Bullet does not support a moving triangle mesh, so ground on a body is left out of the compound.
bool IsSolidPart(ColliderProxy& part) {
    return part.Solid() && part.Solid()->isConvex() && !part.collider.IsTrigger();
}

} // namespace

DynamicBody::DynamicBody(Rigidbody& owner, btDynamicsWorld& world)
    : m_owner(owner), m_world(world), m_body(1, nullptr, &m_compound) {
    m_previous = m_current = m_shown = {owner.GetTransform().Position(), owner.GetTransform().Rotation()};
    // Otherwise addRigidBody would give the body the world's gravity; BeginStep sets it for each
    // body instead.
    m_body.setFlags(m_body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    m_body.setSleepingThresholds(kSleepingSpeed, kSleepingSpeed);
}

DynamicBody::~DynamicBody() {
    if (m_body.isInWorld())
        m_world.removeRigidBody(&m_body);
}

void DynamicBody::SetVelocity(Vec3 velocity) {
    // Setting the same velocity again does not wake the body, so code that does so every frame
    // lets it sleep.
    if (velocity == Velocity())
        return;
    m_body.setLinearVelocity(ToBullet(velocity));
    Wake();
}

void DynamicBody::Follow(const ColliderProxy& part) {
    if (part.collider.IsTrigger())
        return;
    // The movement of the part within the body since it was assembled. For small turns, twice the
    // length of the quaternion's vector part is the angle: 0.002 radians gives 2 * 0.001, which is
    // over the tolerance.
    const btTransform shift = part.poseInBody.inverseTimes(PoseInBody(part));
    const btQuaternion turn = shift.getRotation();
    if (shift.getOrigin().length() > kPartTolerance ||
        2 * btVector3(turn.x(), turn.y(), turn.z()).length() > kPartTolerance)
        Invalidate();
}

btTransform DynamicBody::PoseInBody(const ColliderProxy& part) const {
    const Transform& transform = m_owner.GetTransform();
    return ToBullet(transform.Position(), transform.Rotation()).inverseTimes(part.object.getWorldTransform());
}

void DynamicBody::Assemble(std::span<ColliderProxy* const> everyCollider) {
    if (m_body.isInWorld())
        m_world.removeRigidBody(&m_body);
    while (m_compound.getNumChildShapes() > 0)
        m_compound.removeChildShapeByIndex(0);
    // Adding a child only widens the bounds. Without a reset while the compound is empty, they
    // would still cover parts that are gone.
    m_compound.recalculateLocalAabb();
    m_parts.clear();
    for (ColliderProxy* part : everyCollider) {
        if (part->collider.Body() != &m_owner)
            continue;
        // Triggers and ground are listed too, so that PhysicsWorld refreshes them after the body
        // has moved.
        m_parts.push_back(part);
        if (!IsSolidPart(*part))
            continue;
        part->poseInBody = PoseInBody(*part);
        m_compound.addChildShape(part->poseInBody, part->Solid());
    }

    m_mass = m_owner.mass;
    // Bullet takes a mass of zero for a static body. m_mass keeps the owner's own value, or a mass
    // below the limit would differ in BeginStep and cause a rebuild at every step.
    const float mass = std::max(m_mass, kLightestMass);
    btVector3 inertia;
    m_compound.calculateLocalInertia(mass, inertia);
    m_body.setMassProps(mass, inertia);
    m_body.updateInertiaTensor();
    m_world.addRigidBody(&m_body);
    m_isStale = false;
    Wake();
}

void DynamicBody::BeginStep(std::span<ColliderProxy* const> everyCollider) {
    // A turn made inside a step is motion, to be drawn smoothly; a new position is always a jump.
    m_previous = m_current;
    // AdoptJump overwrites both poses, so the old rotation is saved and put back. After a quarter
    // turn made in a step, Show(0.5) is then halfway through it.
    const Quat rotationBefore = m_previous.rotation;
    AdoptJump();
    m_previous.rotation = rotationBefore;
    // The flag may have been set by an earlier Show, and waits here until the body can be moved.
    if (std::exchange(m_wasMoved, false)) {
        m_body.setCenterOfMassTransform(ToBullet(m_current.position, m_current.rotation));
        Wake();
    }
    if (m_isStale || m_mass != m_owner.mass)
        Assemble(everyCollider);

    const btVector3 gravity(0, m_owner.usesGravity ? -kGravity : 0, 0);
    // A sleeping body would otherwise hang in the air when its gravity is switched on.
    if (gravity != m_body.getGravity())
        Wake();
    m_body.setGravity(gravity);
    m_body.setFriction(m_owner.friction);
    m_body.setAngularFactor(m_owner.freezesRotation ? 0 : 1);
    if (m_owner.freezesRotation)
        m_body.setAngularVelocity(btVector3(0, 0, 0));
}

void DynamicBody::EndStep() {
    m_current.position = FromBullet(m_body.getCenterOfMassPosition());
    // While rotation is frozen, the transform keeps its exact value rather than one that went
    // through Bullet.
    if (!m_owner.freezesRotation) {
        const btQuaternion rotation = m_body.getOrientation();
        m_current.rotation = Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z());
    }
    Write(m_current);
}

void DynamicBody::Show(float blend) {
    // Has to come before Write, which would overwrite a pose set by the game since the last call.
    AdoptJump();
    if (!m_owner.interpolates || blend >= 1)
        return Write(m_current);
    const bool isTurning = m_previous.rotation != m_current.rotation;
    Write({Lerp(m_previous.position, m_current.position, blend),
           isTurning ? Slerp(m_previous.rotation, m_current.rotation, blend) : m_current.rotation});
}

// Position and rotation are compared separately, so turning an object does not stop the blending
// of its position.
void DynamicBody::AdoptJump() {
    const Transform& transform = m_owner.GetTransform();
    if (const Vec3 position = transform.Position(); position != m_shown.position) {
        m_previous.position = m_current.position = m_shown.position = position;
        m_wasMoved = true;
    }
    if (const Quat rotation = transform.Rotation(); rotation != m_shown.rotation) {
        m_previous.rotation = m_current.rotation = m_shown.rotation = rotation;
        m_wasMoved = true;
    }
}

void DynamicBody::Write(const Pose& pose) {
    Transform& transform = m_owner.GetTransform();
    if (pose.position != m_shown.position)
        transform.SetPosition(pose.position);
    if (pose.rotation != m_shown.rotation)
        transform.SetRotation(pose.rotation);
    // Read back, because the way through a parent rounds.
    m_shown = {transform.Position(), transform.Rotation()};
}

} // namespace Zorvik
