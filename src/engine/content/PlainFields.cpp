/*
 * Turns parsed nodes into plain field values such as numbers, texts, vectors, colours, curves and
 * layer masks, and back again. `PlainFieldTraits<T>::Read` and `Write` forward to the overloads of
 * `ReadPlain` and `WritePlain`, and the composite kinds call the overloads of their parts. A
 * mistake is handed to the reader as an error and reading goes on, so one bad value does not stop
 * the rest. Readers and writers form pairs: what a writer puts out has to stay in a form that its
 * reader takes.
 */
#include "engine/content/Content.h"
#include "engine/content/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Zorvik {
namespace {

using Kind = DataNode::Kind;

// The whole text must be the number: `12px` stops before the end and gives nothing, and so does a
// number too large for `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // `from_chars` takes a minus but no plus, and `ParseColor` passes texts such as `+0.2`.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `from_chars` reads `inf` and `nan` into floating-point kinds, so finiteness needs a check of
    // its own.
    return error == std::errc() && stop == end && std::isfinite(double(value)) ? std::optional(value) : std::nullopt;
}

void Mismatch(const DataNode& node, ContentReader& reader, std::string_view expected) {
    reader.Error(node, fmt::format("expected {}, found '{}'", expected, node.text));
}

/// The number of that kind nearest to a number.
template <class T>
T Nearest(double number) {
    // The largest `int64_t`, 2^63 - 1, rounds up to 2^63 as a double, which no longer fits when
    // cast back. Numbers at or above that double therefore give the integer limit without a cast.
    if constexpr (std::is_integral_v<T>)
        return number >= double(std::numeric_limits<T>::max())
                   ? std::numeric_limits<T>::max()
                   : T(std::clamp(number, double(std::numeric_limits<T>::min()),
                                  double(std::numeric_limits<T>::max())));
    else
        return T(number);
}

/// The ends are compared as numbers of the value's own kind, so that a float may be written as the end itself.
template <class T>
void KeepInRange(T& value, const DataNode& node, ContentReader& reader) {
    const std::optional<Fields::Range>& range = reader.Range();
    if (!range)
        return;
    // A float written as 0.1 holds about 0.1000000015, which is above the double 0.1. Narrowing
    // the end to float first makes the two equal, so the value passes unreported.
    const T inRange = std::clamp(value, Nearest<T>(range->min), Nearest<T>(range->max));
    if (inRange == value)
        return;
    value = inRange;
    reader.OutOfRange(node, double(inRange));
}

// A text that is no `T` leaves the value as it was, except for whole numbers when the reader
// ignores unknown fields: there `2.7` becomes 2 for an int and `-3` becomes 0 for a `uint32_t`,
// with an error that names the new value.
template <class T>
requires std::is_arithmetic_v<T>
void ReadPlain(T& value, const DataNode& node, ContentReader& reader) {
    if (!reader.Expect(node, Kind::Scalar))
        return;
    if (const std::optional<T> number = ParseNumber<T>(node.text)) {
        value = *number;
        KeepInRange(value, node, reader);
        return;
    }
    const std::string expected =
        std::is_floating_point_v<T>
            ? std::string("a number")
            : fmt::format("a whole number from {} to {}", std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    const std::optional<double> nearest = ParseNumber<double>(node.text);
    if (!reader.ignoresUnknownFields || !nearest || std::is_floating_point_v<T>)
        return Mismatch(node, reader, expected);
    // Stored data keeps the nearest whole number that fits, and says so.
    const double clamped =
        std::clamp(std::trunc(*nearest), double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max()));
    value = clamped >= double(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max() : T(clamped);
    reader.Error(node, fmt::format("expected {}, found '{}'; it is now {}", expected, node.text, value));
    // The field's own range can be narrower than that of its kind, so the number may be moved a
    // second time.
    KeepInRange(value, node, reader);
}

// Chosen over the arithmetic template, which matches bool too, because a non-template wins an
// equal match. Just the two exact words count: `True` or `1` is a mismatch and leaves the value
// alone.
void ReadPlain(bool& value, const DataNode& node, ContentReader& reader) {
    if (node.text == "true" || node.text == "false")
        value = node.text == "true";
    else if (reader.Expect(node, Kind::Scalar))
        Mismatch(node, reader, "true or false");
}

void ReadPlain(std::string& value, const DataNode& node, ContentReader& reader) {
    if (node.IsNull() || reader.Expect(node, Kind::Scalar))
        value = node.text;
}

// Keeps the node uninterpreted. The curve and gradient readers use this to fetch a part by name
// through `Fields` and interpret it afterwards.
void ReadPlain(DataNode& value, const DataNode& node, ContentReader&) {
    value = node;
}

// A single number fills all axes, so `2` gives (2, 2, 2) for a `Vec3`, while a list must have
// exactly one item per axis. Axes are read one by one, so a bad float leaves its own axis alone
// and the others are still set.
template <glm::length_t Size, class T>
void ReadPlain(glm::vec<Size, T>& value, const DataNode& node, ContentReader& reader) {
    if (!node.IsScalar() && !(node.IsList() && node.items.size() == Size)) {
        reader.Error(node, fmt::format("expected a list of {} numbers", Size));
        return;
    }
    for (int axis = 0; axis < Size; ++axis)
        ReadPlain(value[axis], node.IsScalar() ? node : node.items[axis], reader);
}

void ReadPlain(Quat& value, const DataNode& node, ContentReader& reader) {
    Vec3 degrees;
    // Checked here because the vector reader alone would accept one number for all three angles.
    if (reader.Expect(node, Kind::List))
        ReadPlain(degrees, node, reader);
    value = FromEuler(degrees);
}

/// NAME or RRGGBB[AA], then an optional +lighter or -darker, then an optional /alpha.
std::optional<Color> ParseColor(std::string_view text, const OrderedMap<std::string, Color>& palette) {
    // `sky+0.2/0.5` has the tint `sky+0.2` and the name `sky`, which gives light 0.2 and alpha
    // 0.5. The name ends at the first sign, so a palette entry is found only if its name has no
    // `+`, `-` or `/`.
    const std::string_view tint = text.substr(0, text.find('/'));
    const std::string_view name = tint.substr(0, tint.find_first_of("+-"));
    // The palette goes first: an entry whose name looks like hex digits hides that hex colour.
    const Color* named = palette.Find(name);
    const std::optional<Color> color = named ? *named : Color::FromHex(name);
    if (!color)
        return std::nullopt;
    const std::optional<float> light = name == tint ? 0.0f : ParseNumber<float>(tint.substr(name.size()));
    // Without a slash the colour keeps its own alpha. A slash with nothing after it leaves an
    // empty text, which is no number, so the whole colour is refused.
    const std::optional<float> alpha = tint == text ? color->a : ParseNumber<float>(text.substr(tint.size() + 1));
    return light && alpha ? std::optional(color->Lightened(*light).WithAlpha(*alpha)) : std::nullopt;
}

void ReadPlain(Color& value, const DataNode& node, ContentReader& reader) {
    if (node.IsList()) {
        // Starting from the present channels lets one that cannot be read keep its value.
        Vec4 channels = value.ToVec4();
        ReadPlain(channels, node, reader);
        value = Color::FromVec4(channels);
    } else if (const std::optional<Color> color = ParseColor(node.text, reader.GetContent().Palette())) {
        value = *color;
    } else if (reader.Expect(node, Kind::Scalar)) {
        Mismatch(node, reader, "a palette colour or RRGGBB");
    }
}

/// Reads `[[time, value], ...]` into keys that must be in order.
template <class Key, class ReadRest>
void ReadKeys(std::vector<Key>& keys, const DataNode& node, ContentReader& reader, ReadRest readRest) {
    keys.clear();
    if (!reader.Expect(node, Kind::List))
        return;
    for (const DataNode& item : node.items) {
        // The key is added before it is checked, so a bad one still takes its place and `keys[i]`
        // belongs to `node.items[i]`. `ReadCurveKeys` relies on that.
        Key& key = keys.emplace_back();
        // The size is tested before `readRest` runs, because the callbacks use item 1 straight
        // away.
        if (!item.IsList() || item.items.size() < 2 || !readRest(key, item.items)) {
            reader.Error(item, "expected a key like [time, value]");
            continue;
        }
        ReadPlain(key.time, item.items[0], reader);
    }
    // Equal times pass. Keys out of order are reported but stay as they are written.
    if (!std::ranges::is_sorted(keys, {}, &Key::time))
        reader.Error(node, "the keys are not in the order of their times");
}

void ReadCurveKeys(std::vector<Curve::Key>& keys, const DataNode& node, ContentReader& reader) {
    ReadKeys(keys, node, reader, [&](Curve::Key& key, const std::vector<DataNode>& numbers) {
        ReadPlain(key.value, numbers[1], reader);
        if (numbers.size() == 4) {
            ReadPlain(key.inTangent, numbers[2], reader);
            ReadPlain(key.outTangent, numbers[3], reader);
        }
        return numbers.size() == 2 || numbers.size() == 4;
    });
    // A key without tangents points straight at its neighbours.
    for (size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Keys `[0, 1]` and `[2, 5]` give a slope of 4 / 2 = 2, which leaves the first and enters
        // the second. Two keys at the same time get 0 instead of a division by zero.
        const float slope = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
        if (node.items[i - 1].items.size() == 2)
            keys[i - 1].outTangent = slope;
        if (node.items[i].items.size() == 2)
            keys[i].inTangent = slope;
    }
}

void ReadPlain(Curve& curve, const DataNode& node, ContentReader& reader) {
    // Anything but a map is taken as the keys themselves and leaves `wrap` unchanged.
    DataNode keys = node;
    if (node.IsMap()) {
        Fields fields;
        fields.Required("keys", keys);
        fields("wrap", curve.wrap);
        reader.ReadFields(fields, node);
    }
    ReadCurveKeys(curve.keys, keys, reader);
}

void ReadPlain(Gradient& gradient, const DataNode& node, ContentReader& reader) {
    gradient = {};
    if (!node.IsMap()) {
        const std::vector<DataNode> colors = node.IsScalar() ? std::vector{node} : node.items;
        for (size_t i = 0; i < colors.size(); ++i) {
            // Spreads the colours evenly: three of them land at 0, 0.5 and 1. The alpha of each
            // becomes an alpha key at the same time.
            const float time = InverseLerp(0, float(colors.size() - 1), float(i));
            Color color;
            ReadPlain(color, colors[i], reader);
            gradient.colorKeys.push_back({time, color});
            gradient.alphaKeys.push_back({time, color.a});
        }
        return;
    }

    DataNode colors;
    DataNode alphas;
    Fields fields;
    fields("colors", colors);
    fields("alphas", alphas);
    reader.ReadFields(fields, node);
    // Colours and alphas are separate lists here, so they may differ in number and in times.
    ReadKeys(gradient.colorKeys, colors, reader, [&](Gradient::ColorKey& key, const std::vector<DataNode>& pair) {
        ReadPlain(key.color, pair[1], reader);
        return pair.size() == 2;
    });
    ReadKeys(gradient.alphaKeys, alphas, reader, [&](Gradient::AlphaKey& key, const std::vector<DataNode>& pair) {
        ReadPlain(key.alpha, pair[1], reader);
        return pair.size() == 2;
    });
}

void ReadPlain(LayerMask& mask, const DataNode& node, ContentReader& reader) {
    mask = {};
    if (node.IsList()) {
        for (const DataNode& item : node.items) {
            LayerMask part;
            ReadPlain(part, item, reader);
            mask.bits |= part.bits;
        }
    } else if (const int* layer = reader.GetContent().Project().layers.Find(node.text)) {
        // Names are tried first, so a layer named `5` hides the number 5. Masking with 31 keeps
        // the layer's bit within the 32 bits of the mask.
        mask = LayerMask::Of(*layer & 31);
    } else if (node.text == "Everything") {
        mask = LayerMask::All();
    } else if (const std::optional<uint32_t> bits = ParseNumber<uint32_t>(node.text)) {
        // A number is the mask itself, not the index of a layer: `5` sets bits 0 and 2.
        // `WritePlain` puts out this form.
        mask.bits = *bits;
    } else if (reader.Expect(node, Kind::Scalar)) {
        Mismatch(node, reader, "a layer of project.yaml");
    }
}

template <class T>
requires std::is_arithmetic_v<T> DataNode WritePlain(T value) {
    // For a float, `{}` gives the shortest text that reads back as the same value; a bool becomes
    // `true` or `false`, the words its reader takes.
    return DataNode::Scalar(fmt::format("{}", value));
}

template <class... Values>
DataNode WriteList(Values... values) {
    return DataNode::List({WriteField(values)...});
}

DataNode WritePlain(const std::string& value) {
    return DataNode::Scalar(value, true);
}

DataNode WritePlain(const DataNode& value) {
    return value;
}

template <glm::length_t Size, class T>
DataNode WritePlain(const glm::vec<Size, T>& value) {
    DataNode node = DataNode::List();
    for (int axis = 0; axis < Size; ++axis)
        node.items.push_back(WritePlain(value[axis]));
    return node;
}

DataNode WritePlain(const Quat& value) {
    return WritePlain(ToEuler(value));
}

DataNode WritePlain(const Color& value) {
    return WritePlain(value.ToVec4());
}

DataNode WritePlain(const LayerMask& value) {
    return WritePlain(value.bits);
}

DataNode WritePlain(const Curve& curve) {
    DataNode node = DataNode::Map();
    DataNode& keys = node.Set("keys", DataNode::List());
    // Writing all four numbers makes the reader restore the tangents instead of deriving them from
    // the neighbours.
    for (const Curve::Key& key : curve.keys)
        keys.items.push_back(WriteList(key.time, key.value, key.inTangent, key.outTangent));
    node.Set("wrap", WriteField(curve.wrap));
    return node;
}

DataNode WritePlain(const Gradient& gradient) {
    DataNode node = DataNode::Map();
    DataNode& colors = node.Set("colors", DataNode::List());
    // Filled before `alphas` is added, since a new entry in the map could move the list that
    // `colors` refers to.
    for (const Gradient::ColorKey& key : gradient.colorKeys)
        colors.items.push_back(WriteList(key.time, key.color));
    DataNode& alphas = node.Set("alphas", DataNode::List());
    for (const Gradient::AlphaKey& key : gradient.alphaKeys)
        alphas.items.push_back(WriteList(key.time, key.alpha));
    return node;
}

} // namespace

// The overloads have to stand above this point: for built-in kinds such as int, a template finds
// only functions declared before it.
template <class T>
void PlainFieldTraits<T>::Read(T& value, const DataNode& node, ContentReader& reader) {
    ReadPlain(value, node, reader);
}

template <class T>
DataNode PlainFieldTraits<T>::Write(const T& value) {
    return WritePlain(value);
}

// The bodies above are visible in this source alone, so a new kind needs a line here besides its
// two overloads.
template struct PlainFieldTraits<bool>;
template struct PlainFieldTraits<int>;
template struct PlainFieldTraits<uint32_t>;
template struct PlainFieldTraits<int64_t>;
template struct PlainFieldTraits<uint64_t>;
template struct PlainFieldTraits<float>;
template struct PlainFieldTraits<double>;
template struct PlainFieldTraits<std::string>;
template struct PlainFieldTraits<Vec2>;
template struct PlainFieldTraits<Vec3>;
template struct PlainFieldTraits<Vec4>;
template struct PlainFieldTraits<Vec2Int>;
template struct PlainFieldTraits<Vec3Int>;
template struct PlainFieldTraits<Quat>;
template struct PlainFieldTraits<Color>;
template struct PlainFieldTraits<Curve>;
template struct PlainFieldTraits<Gradient>;
template struct PlainFieldTraits<LayerMask>;
template struct PlainFieldTraits<DataNode>;

} // namespace Zorvik
