/*
 * Feeds customers into the world and takes them back for reuse. OnUpdate compares the number of
 * enabled customers with the map's limit and, if some target wants more, takes a small party from
 * the pool and has each member choose a target. The lists are static, so OnCreate empties those of
 * customers before BuildPool fills the pool again.
 */
#include "characters/customers/CustomerManager.h"

#include "characters/customers/ACustomerTarget.h"
#include "characters/customers/CustomerEM.h"
#include "core/settings/GameAssets.h"
#include "core/settings/GameConfig.h"
#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "world/map/Map.h"

namespace Zorvik {
namespace {

constexpr float kPoolDelay = 1;
constexpr int kSpareCustomers = 5;
constexpr int kLargestParty = 2;

} // namespace

void CustomerManager::Describe(Fields& fields) {
    fields("m_spawnMinOffset", m_spawnMinOffset);
    fields("m_spawnMaxOffset", m_spawnMaxOffset);
    fields("m_shouldBeInitAtStart", m_shouldBeInitAtStart);
}

void CustomerManager::RegisterTarget(ACustomerTarget& target) {
    customerTargets->emplace_back(target);
}

void CustomerManager::UnregisterTarget(ACustomerTarget& target) {
    RemoveFirst(*customerTargets, &target);
}

void CustomerManager::RegisterWaypoint(CustomerWaypoint& waypoint) {
    customerWaypoints->emplace_back(waypoint);
}

void CustomerManager::UnregisterWaypoint(CustomerWaypoint& waypoint) {
    RemoveFirst(*customerWaypoints, &waypoint);
}

void CustomerManager::OnCustomerAvailable(CustomerEM& customer, bool available) {
    if (available)
        customers->emplace_back(customer);
    else
        RemoveFirst(*customers, &customer);
}

void CustomerManager::SendCustomerToPool(CustomerEM& customer) {
    customersPool->emplace_back(customer);
    customer.SetObjectActive(false);
}

Vec3 CustomerManager::GetEntryPos() {
    // Needs a current manager; CustomerEM::GoToExit checks HasEntry first.
    const CustomerManager& manager = **m_currentCustomerManager;
    Vec3 position = manager.GetTransform().Position();
    // Each axis is drawn on its own; with the default offsets only x varies, from -5 to 5.
    for (int axis = 0; axis < 3; ++axis)
        position[axis] += Random::Range(manager.m_spawnMinOffset[axis], manager.m_spawnMaxOffset[axis]);
    return position;
}

void CustomerManager::OnCreate() {
    m_currentCustomerManager = Ref<CustomerManager>(this);
    // Static lists outlast the scene objects they name, so entries from before must not be handed
    // out again.
    customersPool->clear();
    customers->clear();
    if (const Ref<Transform> holder = std::exchange(*customerPoolGO, {}))
        holder->DestroyObject();
}

void CustomerManager::OnEnable() {
    m_currentCustomerManager = Ref<CustomerManager>(this);
}

Routine CustomerManager::BuildPool() {
    co_await NextFrame();
    co_await Seconds(kPoolDelay);
    // Under the map, so that no customer outlives its world.
    *customerPoolGO = SceneObject::Create("CustomerPool", Map::CurrentRoot()).GetTransform();
    // A limit of 20 makes a pool of 25.
    for (int i = 0; i < GameConfig::current().game.maxCustomersOnMap + kSpareCustomers; ++i)
        SendCustomerToPool(*Instantiate(GameAssets::current().customer, *customerPoolGO));
    // Or-ing keeps a SetIsInit(true) that came during the delay.
    m_isInit |= m_shouldBeInitAtStart;
}

void CustomerManager::OnUpdate() {
    // The limit gates the start of a party, not its size: with 9 of 10 present, a party of 2 is
    // still let in.
    if (!m_isInit || std::ssize(*customers) >= GameConfig::current().game.maxCustomersOnMap)
        return;
    if (std::ranges::any_of(*customerTargets, [](const auto& target) { return target->HasSpaceForCustomer(); }))
        SpawnCustomers(Random::Range(1, kLargestParty + 1));
}

void CustomerManager::SpawnCustomers(int amount) {
    // Members choose separately, so a party may split up, and one who finds no target with room
    // heads for the exit.
    for (int i = 0; i < amount; ++i)
        TakeCustomer(GetEntryPos())->ChangeTarget();
}

Ref<CustomerEM> CustomerManager::TakeCustomer(Vec3 position) {
    // Also covers the time before BuildPool has filled the pool.
    if (customersPool->empty())
        return Instantiate(GameAssets::current().customer, position, Quat(), GetTransform());
    // A copy, because a reference to the front entry would not survive the erase.
    const Ref<CustomerEM> customer = customersPool->front();
    customersPool->erase(customersPool->begin());
    customer->SetObjectActive(true);
    customer->GetTransform().SetPosition(position);
    return customer;
}

void CustomerWaypoint::OnEnable() {
    // Moved before it registers, so that the list holds it at its final position.
    GetTransform().SetPosition(Flatten(GetTransform().Position()));
    CustomerManager::RegisterWaypoint(*this);
}

} // namespace Zorvik
