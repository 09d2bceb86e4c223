#pragma once

#include "engine/base/Object.h"
#include "engine/base/Static.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace Zorvik {

/// What all Callbacks share, whatever their arguments.
class AnyCallback {
public:
    /// False if empty or if the owner is gone.
    explicit operator bool() const { return m_thunk && (m_owner.IsNull() || m_owner.IsAlive()); }
    /// The same owner and the same method, or copies of one another.
    bool operator==(const AnyCallback&) const = default;

protected:
    friend class AnyEvent;
    using Thunk = void (*)(Object* owner, const void* stored, void* arguments);

    void Call(void* arguments) const;

    /// Methods and small lambdas are kept in place, so that most callbacks allocate nothing.
    template <class F>
    static constexpr bool kFitsInPlace = std::is_trivially_copyable_v<F> && sizeof(F) <= 32 && alignof(F) <= 8;

    template <class F>
    void Store(F function) {
        if constexpr (!kFitsInPlace<F>)
            m_shared = std::make_shared<F>(std::move(function));
        else if constexpr (!std::is_empty_v<F>)
            std::memcpy(m_storage.data(), &function, sizeof(F));
    }

    ObjectId m_owner;
    Thunk m_thunk = nullptr;
    alignas(8) std::array<std::byte, 32> m_storage{};
    std::shared_ptr<void> m_shared;
};

/// A function with an owner: `{this, &Door::Open}` or `{this, [this] { ... }}`. Calling it does nothing when it is
/// empty or its owner is gone, and an exception stops there. The function may leave out all of the arguments.
template <class... Args>
class Callback : public AnyCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    Callback(Owner owner, F function) {
        if (!owner.Id().IsNull())
            Bind(owner.Id(), std::move(function));
    }

    /// A callback with no owner, for static functions.
    template <class F>
    static Callback Unowned(F function) {
        Callback callback;
        callback.Bind(ObjectId(), std::move(function));
        return callback;
    }

    void operator()(Args... args) const {
        Arguments arguments(args...);
        Call(&arguments);
    }

    using Arguments = std::tuple<Args&...>;

private:
    template <class F>
    void Bind(ObjectId owner, F function) {
        m_owner = owner;
        Store(std::move(function));
        m_thunk = [](Object* target, const void* stored, void* arguments) {
            std::apply([&](Args&... args) { Dispatch(target, *static_cast<const F*>(stored), args...); },
                       *static_cast<Arguments*>(arguments));
        };
    }

    template <class F>
    static void Dispatch(Object*, const F& function, Args&... args) {
        if constexpr (std::is_invocable_v<const F&, Args&...>)
            function(args...);
        else
            function();
    }

    template <class Method, class T>
    static void Dispatch(Object* owner, Method T::*const& method, Args&... args) {
        T& target = dynamic_cast<T&>(*owner);
        if constexpr (std::is_invocable_v<Method T::*, T&, Args&...>)
            (target.*method)(args...);
        else
            (target.*method)();
    }
};

/// What all Events share, whatever their arguments.
class AnyEvent {
public:
    bool HasListeners() const;
    /// Removes every subscription of one owner.
    void RemoveAll(Owner owner);
    void Clear() { m_subscribers.reset(); }

protected:
    void Append(const AnyCallback& callback);
    void RemoveLast(const AnyCallback& callback);
    void Raise(void* arguments) const;

private:
    std::vector<AnyCallback>& Edit();

    /// Shared with the raises in progress; an edit during one works on a copy.
    std::shared_ptr<std::vector<AnyCallback>> m_subscribers;
};

/// Calls its subscribers in order, as they were when the raise began. A subscription ends with its owner.
template <class... Args>
class Event : public AnyEvent {
public:
    /// `Add(this, &Door::Open)` or `Add(this, [this] { ... })`. The same one can be added twice.
    template <class F>
    void Add(Owner owner, F function) {
        Append(Callback<Args...>(owner, std::move(function)));
    }
    void Add(const Callback<Args...>& callback) { Append(callback); }

    /// Subscribes a static function, until it is removed or the event goes.
    template <class F>
    void AddStatic(F function) {
        Append(Callback<Args...>::Unowned(std::move(function)));
    }

    /// Takes back the latest such subscription, if there is one.
    template <class Method, class T>
    void Remove(Owner owner, Method T::*method) {
        RemoveLast(Callback<Args...>(owner, method));
    }
    void Remove(const Callback<Args...>& callback) { RemoveLast(callback); }

    template <class F>
    void RemoveStatic(F* function) {
        RemoveLast(Callback<Args...>::Unowned(function));
    }

    void operator()(Args... args) const {
        typename Callback<Args...>::Arguments arguments(args...);
        Raise(&arguments);
    }
};

/// An event of a class, emptied when the run ends: `static inline StaticEvent<int> onScored;`.
template <class... Args>
class StaticEvent final : public Event<Args...>, StaticHolder {
    void Reset() override { this->Clear(); }
};

} // namespace Zorvik
