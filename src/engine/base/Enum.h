#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zorvik {

template <class E>
concept Enumeration = std::is_enum_v<E>;

/// Specialise as true to give an enumeration the operators | & ~ and to let content name several of its values.
template <class E>
inline constexpr bool kIsFlags = false;

template <class E>
concept Flags = Enumeration<E> && kIsFlags<E>;

/// The names and values of an enumeration, in ascending order. They are read from the compiler, so an `enum class`
/// declares nothing extra; it sees the values -1 to 127 and the powers of two.
class EnumInfo {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    template <Enumeration E>
    static const EnumInfo& Of() {
        static const EnumInfo info(Spell<E>(std::make_integer_sequence<int, kProbeCount>()), kIsFlags<E>);
        return info;
    }

    const std::vector<Entry>& Entries() const { return m_entries; }
    bool IsFlags() const { return m_isFlags; }
    /// Whether the value has a name or, for flags, is made of named bits.
    bool IsValid(int value) const;
    /// The name; "A, B" for several flags; the number for anything else.
    std::string Name(int value) const;
    std::optional<int> Parse(std::string_view name) const;

private:
    static constexpr int kSmallCount = 129;
    static constexpr int kProbeCount = kSmallCount + 24;

    EnumInfo(std::string_view signature, bool isFlags);

    static constexpr int Probe(int index) { return index < kSmallCount ? index - 1 : 128 << (index - kSmallCount); }

    template <auto... Values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }

    template <class E, int... Indices>
    static const char* Spell(std::integer_sequence<int, Indices...>) {
        return Signature<static_cast<E>(Probe(Indices))...>();
    }

    std::vector<Entry> m_entries;
    bool m_isFlags;
};

template <Enumeration E>
std::string EnumName(E value) {
    return EnumInfo::Of<E>().Name(int(value));
}

template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumInfo::Of<E>().Parse(name);
    return value ? std::optional(E(*value)) : std::nullopt;
}

/// Every named value, in ascending order.
template <Enumeration E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Entry& entry : EnumInfo::Of<E>().Entries())
        values.push_back(E(entry.value));
    return values;
}

template <Flags E>
constexpr E operator|(E a, E b) {
    return E(int(a) | int(b));
}

template <Flags E>
constexpr E operator&(E a, E b) {
    return E(int(a) & int(b));
}

template <Flags E>
constexpr E operator~(E a) {
    return E(~int(a));
}

template <Flags E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <Flags E>
constexpr bool HasAnyFlag(E value, E wanted) {
    return int(value & wanted) != 0;
}

template <Flags E>
constexpr bool HasAllFlags(E value, E wanted) {
    return (value & wanted) == wanted;
}

} // namespace Zorvik
