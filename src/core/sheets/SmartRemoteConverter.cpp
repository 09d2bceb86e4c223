/*
 * Converts cell texts through a table from result type to function. Convert looks the type up and
 * runs its function, and both forms of To build on it. Number parsing meets in ToNumber, which
 * throws on malformed text, while an unlisted type gives an empty result instead.
 */
#include "core/sheets/SmartRemoteConverter.h"

#include "core/economy/StructuresUpgrades.h"
#include "core/utility/ParseNumber.h"
#include "engine/base/Log.h"

#include <stdexcept>
#include <typeindex>

namespace Zorvik::SmartRemoteConverter {

namespace {

using Converter = std::any (*)(std::string_view text);

[[noreturn]] void ThrowMalformed(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

template <class T>
T ToNumber(std::string_view text) {
    const std::optional<T> number = ParseNumber<T>(text);
    // Also turns away infinities and NaN, which a floating-point parse can yield.
    if (!number || !std::isfinite(double(*number)))
        ThrowMalformed(text, std::is_integral_v<T> ? "a whole number in range" : "a number");
    return *number;
}

int ToInt(std::string_view text) {
    // As a double, since a float would alter prices above sixteen million.
    const double rounded = Round(ToNumber<double>(text));
    // Checked before the cast, since casting a double outside the range of int is undefined
    // behaviour.
    if (rounded < INT32_MIN || rounded > INT32_MAX)
        ThrowMalformed(text, "a number in range");
    return int(rounded);
}

uint64_t ToAmount(std::string_view text) {
    // Going through ToInt rounds before the sign is tested: "-0.4" becomes 0 and passes, "-1"
    // throws.
    const int amount = ToInt(text);
    if (amount < 0)
        ThrowMalformed(text, "an amount of 0 or more");
    return amount;
}

bool ToBool(std::string_view text) {
    const std::string word = ObjectsExtensions::ToCamelCase(text);
    if (word != "true" && word != "false")
        ThrowMalformed(text, "True or False");
    return word == "true";
}

std::string ToText(std::string_view cell) {
    std::string text(cell);
    // "a;b_c" gives "a,b", a line break and "c", so neither mark can appear in the result.
    std::ranges::replace(text, ';', ',');
    std::ranges::replace(text, '_', '\n');
    return text;
}

// Elements use ToNumber directly, without the rounding of ToInt: a lone int cell may say "2.5", an
// element of an int list may not.
template <class T, char Separator = '_'>
std::vector<T> ToList(std::string_view text) {
    std::vector<T> list;
    for (const std::string& part : ObjectsExtensions::Split(text, Separator))
        list.push_back(ToNumber<T>(part));
    return list;
}

template <class Vector>
Vector ToVector(std::string_view text) {
    // As "-" separates the numbers, it cannot also serve as a sign. For a Vec3, "1-2-3" fits and
    // "1-2" throws.
    const auto parts = ToList<typename Vector::value_type, '-'>(text);
    if (int(parts.size()) != Vector::length())
        ThrowMalformed(text, fmt::format("{} numbers joined by \"-\"", Vector::length()));
    Vector vector{};
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = parts[axis];
    return vector;
}

template <auto Function>
std::pair<std::type_index, Converter> Entry() {
    // The key is the function's return type, taken without calling it, so each function in the
    // table needs a return type of its own.
    return {typeid(decltype(Function(""))), [](std::string_view text) { return std::any(Function(text)); }};
}

const OrderedMap<std::type_index, Converter>& converters() {
    static const OrderedMap<std::type_index, Converter> table = {
        Entry<ToText>(),
        Entry<ToInt>(),
        Entry<ToFloat>(),
        Entry<ToBool>(),
        Entry<ToAmount>(),
        Entry<ToList<int>>(),
        Entry<ToList<float>>(),
        Entry<ToList<uint64_t>>(),
        Entry<ToVector<Vec2>>(),
        Entry<ToVector<Vec2Int>>(),
        Entry<ToVector<Vec3>>(),
        Entry<ToVector<Vec3Int>>(),
        Entry<StructureUpgrade::ParseLevels>(),
    };
    return table;
}

} // namespace

std::any Convert(std::string_view text, const std::type_info& type) {
    // The match is on the exact type; a related type such as long does not find the entry for int.
    const Converter* converter = converters().Find(std::type_index(type));
    return converter ? (*converter)(text) : std::any();
}

std::any To(std::string_view text, const std::type_info& type) {
    Log::Debug("{} {}", text, TypeName(type));
    return Convert(text, type);
}

float ToFloat(std::string_view text) {
    return ToNumber<float>(text);
}

int ToWholeNumber(std::string_view text) {
    return ToNumber<int>(text);
}

} // namespace Zorvik::SmartRemoteConverter
