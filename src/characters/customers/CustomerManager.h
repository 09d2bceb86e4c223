#pragma once

#include "engine/base/Static.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class ACustomerTarget;
class CustomerEM;
class CustomerWaypoint;

/// Lets customers into a world while some place has room for them. They come and go in a box around this object.
class CustomerManager : public Component {
public:
    void Describe(Fields& fields) override;

    static void RegisterTarget(ACustomerTarget& target);
    static void UnregisterTarget(ACustomerTarget& target);
    static void RegisterWaypoint(CustomerWaypoint& waypoint);
    static void UnregisterWaypoint(CustomerWaypoint& waypoint);
    static void OnCustomerAvailable(CustomerEM& customer, bool available);
    static void SendCustomerToPool(CustomerEM& customer);
    /// Whether the world has a manager, and so an entry.
    static bool HasEntry() { return bool(*m_currentCustomerManager); }
    /// A random point of the entry, which is also the exit.
    static Vec3 GetEntryPos();

    /// Switches spawning on or off.
    void SetIsInit(bool isInit) { m_isInit = isInit; }
    void SpawnCustomers(int amount);

    /// Those that are enabled, in the order in which they became so.
    static inline Static<std::vector<Ref<ACustomerTarget>>> customerTargets;
    static inline Static<std::vector<Ref<CustomerEM>>> customers;
    static inline Static<std::vector<Ref<CustomerWaypoint>>> customerWaypoints;
    /// Idle customers, reused from the front.
    static inline Static<std::vector<Ref<CustomerEM>>> customersPool;
    static inline Static<Ref<Transform>> customerPoolGO;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(BuildPool()); }
    void OnUpdate() override;

private:
    Routine BuildPool();
    Ref<CustomerEM> TakeCustomer(Vec3 position);

    static inline Static<Ref<CustomerManager>> m_currentCustomerManager;

    Vec3 m_spawnMinOffset{-5, 0, 0};
    Vec3 m_spawnMaxOffset{5, 0, 0};
    bool m_shouldBeInitAtStart = true;
    bool m_isInit = false;
};

/// A point that customers may go by on a long walk.
class CustomerWaypoint : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override { CustomerManager::UnregisterWaypoint(*this); }
};

} // namespace Zorvik
