#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace Zorvik {

class Fields;
class Object;

/// The identity of an Object. It stays comparable after the object is gone and never matches a later one.
class ObjectId {
public:
    bool IsAlive() const { return s_slots[m_index].generation == m_generation; }
    /// True for the id of nothing, false for that of an object, dead or alive.
    bool IsNull() const { return m_index == 0; }
    /// Null once the object is gone.
    Object* Resolve() const { return IsAlive() ? s_slots[m_index].object : nullptr; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;

    struct Slot {
        Object* object;
        uint32_t generation;
        uint32_t nextFree;
    };

    static ObjectId Acquire(Object* object);
    static void Grow();
    void Release() const;

    static Slot s_nullSlot;
    static Slot* s_slots;

    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

/// The base of whatever can be referred to by a Ref, own a subscription, routine or tween, or be made by name from
/// content: scene objects, components, assets, and any plain class that needs one of these.
class Object {
public:
    Object() : m_id(ObjectId::Acquire(this)) {}
    /// A copy is a new object, with an identity of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object() { Expire(); }

    /// Lists the fields that content sets. A subclass calls its base first.
    virtual void Describe(Fields&) {}
    /// How the log names this object.
    virtual std::string DebugName() const;

    ObjectId Id() const { return m_id; }

protected:
    /// Makes every Ref to this object false, ahead of its destructor.
    void Expire() { m_id.Release(); }

private:
    ObjectId m_id;
};

/// The class name without namespaces, such as "Scarecrow".
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowAbsentReference();

/// A weak reference to an Object, or to an interface that one implements. It is false once the target is destroyed,
/// and using it then throws. It keeps its identity, so it can still be found in a list or as a map key.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : m_target(target), m_id(IdOf(target)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : m_target(other.Get()), m_id(other.Id()) {}

    explicit operator bool() const { return m_id.IsAlive(); }
    /// Null if absent.
    T* Get() const { return m_id.IsAlive() ? m_target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_id.IsAlive())
            ThrowAbsentReference();
        return m_target;
    }

    /// The same target as another type; absent if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    ObjectId Id() const { return m_id; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_id == other.Id();
    }
    template <class U>
    bool operator==(U* other) const {
        return other ? m_id == IdOf(other) : !*this;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class U>
    static ObjectId IdOf(U* target) {
        if constexpr (std::derived_from<U, Object>) {
            return target ? static_cast<const Object*>(target)->Id() : ObjectId();
        } else {
            const auto* object = dynamic_cast<const Object*>(target);
            return object ? object->Id() : ObjectId();
        }
    }

    T* m_target = nullptr;
    ObjectId m_id;
};

/// Whom a callback, routine, tween or log line belongs to: `this`, a reference or a Ref.
class Owner {
public:
    Owner(const Object* object) : m_id(object ? object->Id() : ObjectId()) {}
    Owner(const Object& object) : m_id(object.Id()) {}
    template <class T>
    Owner(const Ref<T>& ref) : m_id(ref.Id()) {}
    explicit Owner(ObjectId id) : m_id(id) {}

    ObjectId Id() const { return m_id; }

private:
    ObjectId m_id;
};

} // namespace Zorvik
