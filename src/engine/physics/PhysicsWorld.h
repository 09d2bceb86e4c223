#pragma once

#include "engine/physics/DynamicBody.h"
#include "engine/physics/TriggerContacts.h"

namespace Zorvik {

/// Steps the bodies and the triggers. Every collider is in one tree, which queries and triggers search; only solid ones
/// are in the simulation, which does not run while all bodies sleep.
class PhysicsWorld final : public Object {
public:
    PhysicsWorld();

    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    /// Visits the proxies whose bounds meet the volume.
    template <class Visit>
    void ForEachIn(const btDbvtVolume& volume, Visit visit) const {
        Visitor visitor([&](ColliderProxy& proxy) {
            if (Intersect(proxy.bounds, volume))
                visit(proxy);
        });
        m_tree.collideTV(m_tree.m_root, volume, visitor);
    }

    /// Visits the proxies that are near a line.
    template <class Visit>
    void ForEachAlong(const btVector3& from, const btVector3& to, Visit visit) const {
        Visitor visitor(visit);
        btDbvt::rayTest(m_tree.m_root, from, to, visitor);
    }

    /// Room for a query to sort what it finds.
    std::vector<ColliderProxy*> scratch;

private:
    template <class Visit>
    struct Visitor final : btDbvt::ICollide {
        explicit Visitor(Visit function) : visit(function) {}
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderProxy*>(leaf->data)); }

        Visit visit;
    };

    /// Bullet's world, but for the seams between the pieces of a floor, which bodies do not stumble over.
    struct Simulation final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void solveConstraints(btContactSolverInfo& info) override;
    };

    static DynamicBody* DynamicBodyOf(const Collider& collider);

    void Step();
    void Refresh(ColliderProxy& proxy);
    void Withdraw(ColliderProxy& proxy);
    void UpdateTree(ColliderProxy& proxy);
    void WakeBodies();
    void FindContacts(ColliderProxy& proxy);
    void Show(float blend);

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    Simulation m_simulation{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
    btDbvt m_tree;
    TriggerContacts m_contacts;
    std::vector<ColliderProxy*> m_proxies;
    std::vector<ColliderProxy*> m_changed;
    std::vector<DynamicBody*> m_bodies;
    int m_nextSerial = 0;
};

} // namespace Zorvik
