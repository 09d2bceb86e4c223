/*
 * Hands out object identities as an index into a global slot table plus a generation number. An id
 * is alive while its generation equals its slot's, so releasing a slot invalidates all copies of
 * the id at once. Freed slots form a linked list that is used up before the table grows. Nothing
 * here locks, so calls must not overlap across threads.
 */
#include "engine/base/Object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Zorvik {
namespace {

// The slot table is an allocator, not game state: it outlives every run and every static, and only ever grows.
uint32_t s_capacity = 1;
uint32_t s_used = 1;
uint32_t s_firstFree = 0;

} // namespace

// Slot 0 is the null id's. Its generation never matches.
ObjectId::Slot ObjectId::s_nullSlot = {nullptr, 1, 0};
ObjectId::Slot* ObjectId::s_slots = &s_nullSlot;

ObjectId ObjectId::Acquire(Object* object) {
    ObjectId id;
    if (s_firstFree != 0) {
        id.m_index = s_firstFree;
        s_firstFree = s_slots[id.m_index].nextFree;
    } else {
        // Both counters start at 1, so the first object already allocates the table and index 0 is
        // never handed out.
        if (s_used == s_capacity)
            Grow();
        id.m_index = s_used++;
    }
    s_slots[id.m_index].object = object;
    id.m_generation = s_slots[id.m_index].generation;
    return id;
}

void ObjectId::Grow() {
    s_capacity = std::max(2 * s_capacity, 4096u);
    Slot* grown = new Slot[s_capacity]();
    std::copy_n(s_slots, s_used, grown);
    // The initial table is the static null slot, which must not be deleted.
    if (s_slots != &s_nullSlot)
        delete[] s_slots;
    s_slots = grown;
}

void ObjectId::Release() const {
    if (!IsAlive())
        return;
    // Raising the generation also makes a second Release do nothing, which lets Expire run before
    // the destructor does.
    s_slots[m_index] = {nullptr, m_generation + 1, s_firstFree};
    s_firstFree = m_index;
}

std::string Object::DebugName() const {
    return TypeName(typeid(*this));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' ignores scopes in template arguments: "A::B<C::D>" becomes
    // "B<C::D>".
    const size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

void ThrowAbsentReference() {
    throw std::runtime_error("An absent or destroyed object was used.");
}

} // namespace Zorvik
