/*
 * Keeps a Bullet simulation, a tree of bounds and the trigger contacts in line with the scene's
 * colliders and bodies. Changes to a collider pass through Refresh, which updates the tree, marks
 * the collider for a new contact search and hands a solid one to its body or to the simulation as
 * an obstacle. Step refreshes, simulates, refreshes what the bodies moved, and then finds and
 * sends contacts. Show sets the transforms to a blend of the last two steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Zorvik {
namespace {

/// How far a collider can move before the tree has to be rearranged.
constexpr float kTreeSlack = 0.3f;
/// A contact this near to the top of an obstacle, with a normal this upright, is a body standing on it.
constexpr float kFloorTolerance = 0.01f;
constexpr float kFloorUprightness = 0.7f;
/// Bullet's own pools are sized for thousands of bodies; beyond these it uses the heap.
constexpr int kPoolSize = 128;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

/// Touching the edge of a floor gives a tilted normal, which would throw a sliding body into the air.
void LevelFloorContacts(btPersistentManifold& manifold) {
    // Bullet's normal points from the second object to the first, so up is negative when the floor
    // comes first.
    const bool isFirstTheFloor = manifold.getBody0()->isStaticObject();
    const btCollisionObject& floor = isFirstTheFloor ? *manifold.getBody0() : *manifold.getBody1();
    if (!floor.isStaticObject())
        return;
    const float top = static_cast<const ColliderProxy*>(floor.getUserPointer())->bounds.Maxs().y();
    const btVector3 level(0, isFirstTheFloor ? -1 : 1, 0);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const btVector3& onFloor = isFirstTheFloor ? point.m_positionWorldOnA : point.m_positionWorldOnB;
        // On a box whose top is at y 1, a contact at 0.995 with a normal of (0.6, 0.8, 0) is
        // levelled, while one with the normal (1, 0, 0) still acts as a wall.
        if (onFloor.y() < top - kFloorTolerance || point.m_normalWorldOnB.dot(level) < kFloorUprightness)
            continue;
        point.m_normalWorldOnB = level;
        // The old distance was measured along the tilted normal, so the solver needs it again
        // along the new one.
        point.m_distance1 = (point.m_positionWorldOnA - point.m_positionWorldOnB).dot(level);
    }
}

// Scenery is not noticed, nor are colliders of the trigger's own body. Two triggers on different
// bodies notice each other.
bool Notices(const ColliderProxy& trigger, const ColliderProxy& visitor) {
    return trigger.collider.IsTrigger() && visitor.collider.Body() &&
           visitor.collider.Body() != trigger.collider.Body();
}

} // namespace

// Bullet calls this once the contacts of a step are found and before it uses them, which is the
// moment to change their normals.
void PhysicsWorld::Simulation::solveConstraints(btContactSolverInfo& info) {
    for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i)
        LevelFloorContacts(*getDispatcher()->getManifoldByIndexInternal(i));
    btDiscreteDynamicsWorld::solveConstraints(info);
}

PhysicsWorld::PhysicsWorld() : m_configuration(SmallPools()) {
    // Bullet then updates only the boxes of active objects, so Refresh must do it for an obstacle
    // that moves.
    m_simulation.setForceUpdateAllAabbs(false);
    Engine& engine = Engine::Get();
    engine.On(FramePhase::Input).Add(this, [this] { Show(1); });
    engine.On(FramePhase::Physics).Add(this, &PhysicsWorld::Step);
    engine.On(FramePhase::Interpolation).Add(this, [this] { Show(Time::PhysicsBlend()); });
}

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Get().System<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    // A collider that is enabled again keeps its proxy, and with it its serial and its place in
    // the order of events.
    if (!collider.m_proxy)
        collider.m_proxy = std::make_unique<ColliderProxy>(collider, m_nextSerial++);
    ColliderProxy& proxy = *collider.m_proxy;
    proxy.object.setUserPointer(&proxy);
    proxy.object.setFriction(1);
    proxy.isEnabled = true;
    proxy.isStale = true;
    m_proxies.push_back(&proxy);
    scratch.reserve(m_proxies.capacity());
    // Done at once rather than in the next step, so that queries can already find the collider.
    Refresh(proxy);
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderProxy& proxy = *collider.m_proxy;
    Withdraw(proxy);
    // Cleared before UpdateTree, which takes this as the sign to remove the leaf.
    proxy.isEnabled = false;
    ++proxy.lifetime;
    UpdateTree(proxy);
    std::erase(m_proxies, &proxy);
    // m_changed holds plain pointers, and a collider that changed since the last step must not
    // stay in it once removed.
    if (std::exchange(proxy.hasChanged, false))
        std::erase(m_changed, &proxy);
}

void PhysicsWorld::Add(Rigidbody& body) {
    body.m_dynamic = std::make_unique<DynamicBody>(body, m_simulation);
    m_bodies.push_back(body.m_dynamic.get());
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(m_bodies, body.m_dynamic.get());
    body.m_dynamic.reset();
}

DynamicBody* PhysicsWorld::DynamicBodyOf(const Collider& collider) {
    return collider.Body() ? collider.Body()->m_dynamic.get() : nullptr;
}

void PhysicsWorld::Step() {
    // Comes before BeginStep, because bodies are assembled from the shapes and poses of these
    // proxies.
    for (ColliderProxy* proxy : m_proxies)
        Refresh(*proxy);
    for (DynamicBody* body : m_bodies)
        body->BeginStep(m_proxies);
    // With every body asleep the simulation is skipped, but contacts are still handled below, as a
    // trigger may have been moved by the game.
    if (std::ranges::any_of(m_bodies, &DynamicBody::IsAwake)) {
        // With zero substeps Bullet makes exactly one step of the given length and keeps no
        // remainder of its own.
        m_simulation.stepSimulation(Time::PhysicsDelta(), 0);
        for (DynamicBody* body : m_bodies) {
            body->EndStep();
            for (ColliderProxy* part : body->Parts())
                Refresh(*part);
        }
    }

    for (ColliderProxy* proxy : m_changed)
        FindContacts(*proxy);
    m_contacts.KeepUnchanged();
    // The flags stay set until all searches are done, because FindContacts reads the other
    // collider's flag to find a pair only once.
    for (ColliderProxy* proxy : m_changed)
        proxy->hasChanged = false;
    // Emptied before the events go out, so that colliders changed by their handlers are kept for
    // the next step.
    m_changed.clear();
    m_contacts.Send();
}

void PhysicsWorld::Refresh(ColliderProxy& proxy) {
    const uint32_t revision = proxy.collider.GetTransform().Revision();
    if (!proxy.isStale && revision == proxy.revision)
        return;
    proxy.revision = revision;
    const ColliderShape shape = proxy.collider.WorldShape();
    // A collider that only moved keeps its Bullet shape; new extents or a stale mark have it built
    // again.
    const bool isRebuilt = std::exchange(proxy.isStale, false) || shape.extents != proxy.shape.extents;
    if (!isRebuilt && shape.center == proxy.shape.center && shape.rotation == proxy.shape.rotation)
        return;

    proxy.shape = shape;
    if (isRebuilt) {
        // The obstacle leaves the simulation and its body is marked for assembly before the old
        // shape is destroyed.
        Withdraw(proxy);
        proxy.BuildSolid();
    }
    // The flag keeps a collider from being listed twice. One scaled to nothing is listed too,
    // though it will find no contacts.
    if (!std::exchange(proxy.hasChanged, true))
        m_changed.push_back(&proxy);
    if (proxy.Solid())
        proxy.Place();
    UpdateTree(proxy);
    if (!proxy.Solid() || proxy.collider.IsTrigger())
        return;

    if (DynamicBody* body = DynamicBodyOf(proxy.collider))
        return body->Follow(proxy);
    if (std::exchange(proxy.isObstacle, true)) {
        m_simulation.updateSingleAabb(&proxy.object);
    } else {
        // Asleep, so that Bullet does not update its box each step. The filters let it meet
        // dynamic bodies but not other obstacles.
        proxy.object.setActivationState(ISLAND_SLEEPING);
        m_simulation.addCollisionObject(&proxy.object, btBroadphaseProxy::StaticFilter,
                                        btBroadphaseProxy::DefaultFilter);
    }
    // A sleeping body would not notice that the floor under it has moved.
    WakeBodies();
}

void PhysicsWorld::Withdraw(ColliderProxy& proxy) {
    if (std::exchange(proxy.isObstacle, false)) {
        m_simulation.removeCollisionObject(&proxy.object);
        WakeBodies();
    }
    for (DynamicBody* body : m_bodies) {
        // The collider may have changed bodies since they were assembled, so both its present body
        // and one that still lists it are marked.
        if (body == DynamicBodyOf(proxy.collider) || std::ranges::count(body->Parts(), &proxy) > 0)
            body->Invalidate();
    }
}

void PhysicsWorld::UpdateTree(ColliderProxy& proxy) {
    // A copy, because the tree widens the volume it is given by the slack, while proxy.bounds must
    // stay tight for LevelFloorContacts and FindContacts. After that, a move of 0.2 stays within
    // the 0.3 and leaves the tree as it is.
    btDbvtVolume bounds = proxy.bounds;
    if (!proxy.isEnabled || !proxy.Solid()) {
        if (proxy.leaf)
            m_tree.remove(std::exchange(proxy.leaf, nullptr));
    } else if (proxy.leaf) {
        m_tree.update(proxy.leaf, bounds, kTreeSlack);
    } else {
        proxy.leaf = m_tree.insert(bounds, &proxy);
    }
}

void PhysicsWorld::WakeBodies() {
    for (DynamicBody* body : m_bodies)
        body->Wake();
}

void PhysicsWorld::FindContacts(ColliderProxy& proxy) {
    // The searching side must be convex for Touches. Scenery that is no trigger can neither notice
    // nor be noticed.
    if (!proxy.Solid() || !proxy.Solid()->isConvex() || !(proxy.collider.IsTrigger() || proxy.collider.Body()))
        return;
    const auto& solid = static_cast<const btConvexShape&>(*proxy.Solid());
    ForEachIn(proxy.bounds, [&](const ColliderProxy& other) {
        // When both have changed, the younger finds the pair.
        if (other.hasChanged && other.serial >= proxy.serial)
            return;
        const bool notices = Notices(proxy, other);
        const bool isNoticed = Notices(other, proxy);
        if (!(notices || isNoticed) || !other.Touches(solid, proxy.object.getWorldTransform()))
            return;
        if (notices)
            m_contacts.Add(proxy, other);
        if (isNoticed)
            m_contacts.Add(other, proxy);
    });
}

void PhysicsWorld::Show(float blend) {
    for (DynamicBody* body : m_bodies)
        body->Show(blend);
}

} // namespace Zorvik
