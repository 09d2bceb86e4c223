#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace Zorvik {

/// The list of all Static holders, which the engine resets when a run ends.
class StaticHolder {
public:
    StaticHolder(const StaticHolder&) = delete;
    StaticHolder& operator=(const StaticHolder&) = delete;

    static void ResetAll();

protected:
    StaticHolder() : m_next(std::exchange(s_first, this)) {}
    ~StaticHolder() = default;

private:
    virtual void Reset() = 0;

    static inline StaticHolder* s_first = nullptr;
    StaticHolder* m_next;
};

/// A static variable that goes back to its first value when the run ends: `static inline Static<int> count{0};`.
template <class T>
class Static final : StaticHolder {
public:
    Static() = default;
    explicit Static(T first) : m_value(first), m_first(std::move(first)), m_restore(&CopyFirst) {}

    Static& operator=(T value) {
        m_value = std::move(value);
        return *this;
    }
    operator T&() { return m_value; }
    T& operator*() { return m_value; }

    /// Reaches through a held Ref or pointer to its target.
    decltype(auto) operator->() {
        if constexpr (requires { m_value.operator->(); } || std::is_pointer_v<T>)
            return (m_value);
        else
            return &m_value;
    }

private:
    static void CopyFirst(Static& self) { self.m_value = *self.m_first; }
    static void MakeDefault(Static& self) { self.m_value = T{}; }
    void Reset() override { m_restore(*this); }

    T m_value{};
    std::optional<T> m_first;
    void (*m_restore)(Static&) = &MakeDefault;
};

} // namespace Zorvik
