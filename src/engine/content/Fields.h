#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/content/DataNode.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zorvik {

class Asset;
class Content;
class ContentReader;
class FieldCopier;
class SceneObject;

/// How a kind of value is read from content, copied into an instance and written out. A specialisation has
///
///     static void Read(T& value, const DataNode& node, ContentReader& reader);
///     static void Copy(const T& from, T& to, FieldCopier& copier);   // optional: by default `to = from`
///     static DataNode Write(const T& value);                         // optional: by default nothing
template <class T>
struct FieldTraits;

/// The list that `Describe` fills: `fields("m_speed", m_speed)`. Loading, copying, checking and saving all go by it.
/// A field is a bool, number, string, enumeration, vector, colour, curve, gradient, layer mask, Ref, a struct with a
/// `Describe` of its own, or a vector, OrderedMap, OrderedSet, optional, unique_ptr or shared_ptr of these.
class Fields {
public:
    struct Operations {
        void (*read)(void* value, const DataNode& node, ContentReader& reader);
        void (*copy)(const void* from, void* to, FieldCopier& copier);
        DataNode (*write)(const void* value);
        /// Calls `visit` with the fields of a new value of this kind, or of a new element of it: for a walk through
        /// every field that content can give. Does nothing for a value without fields of its own.
        void (*visitNested)(const std::function<void(const Fields&)>& visit);
        /// A number, a vector of them, or a list or map of those: what a range can limit.
        bool holdsNumbers;
    };

    /// The values that the game can run with, both ends included.
    struct Range {
        double min;
        double max;
    };

    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
        bool isRequired;
        std::optional<Range> range;
    };

    /// The fields of anything that has a Describe.
    template <class T>
    static Fields Of(const T& record) {
        Fields fields;
        const_cast<T&>(record).Describe(fields);
        return fields;
    }

    /// A field that keeps its default when content leaves it out.
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        Add(name, &value, kOperations<T>, false);
        return *this;
    }

    /// A field that content must give.
    template <class T>
    Fields& Required(std::string_view name, T& value) {
        Add(name, &value, kOperations<T>, true);
        return *this;
    }

    /// Limits the field just listed, which holds numbers: each number in it (every element of a list, every value of a
    /// map, every axis of a vector) beyond the range is a mistake where it is written, and is brought inside it.
    Fields& InRange(double min, double max);

    const std::vector<Field>& List() const { return m_fields; }
    /// A map of all the values. Enumerations are written as numbers, references as nothing.
    DataNode Write() const;

private:
    template <class T>
    static const Operations kOperations;

    void Add(std::string_view name, void* value, const Operations& operations, bool isRequired);

    std::vector<Field> m_fields;
};

/// Turns the nodes of a file into values, and collects the mistakes in them.
class ContentReader {
public:
    /// What a reference is allowed to lead to.
    struct Wanted {
        const std::type_info& type;
        bool (*accepts)(Object& candidate);
        /// The asset folder; empty for scene objects, components and their interfaces.
        std::string_view folder;
    };

    /// Relative references start from `scope`.
    ContentReader(Content& content, std::vector<ContentError>& errors, SceneObject* scope = nullptr)
        : m_content(content), m_errors(errors), m_scope(scope) {}

    template <class T>
    void Read(T& value, const DataNode& node) {
        FieldTraits<T>::Read(value, node, *this);
    }
    /// Reads the key of a map entry, which the range of the map's field does not limit.
    template <class T>
    void ReadKey(T& key, const DataNode& node) {
        const std::optional<Fields::Range> range = std::exchange(m_range, std::nullopt);
        Read(key, node);
        m_range = range;
    }
    /// Of the field being read: every number read for it must be inside.
    const std::optional<Fields::Range>& Range() const { return m_range; }
    /// Reports a number outside the range, which is now the nearest inside it.
    void OutOfRange(const DataNode& node, double inRange);
    void ReadFields(const Fields& fields, const DataNode& node);
    /// How many mistakes are collected so far.
    size_t ErrorCount() const { return m_errors.size(); }
    void Error(const DataNode& node, std::string what);
    void Error(const SourceLocation& where, std::string what);
    /// Reports a mistake unless the node is of that kind. An empty value counts as an empty list or map.
    bool Expect(const DataNode& node, DataNode::Kind kind);

    std::optional<int> ReadEnum(const DataNode& node, const EnumInfo& info);
    /// Null for an empty value and after a mistake.
    Object* ReadReference(const DataNode& node, const Wanted& wanted);
    /// Reads `Type: {fields}` or just `Type`. Null for an empty value and after a mistake.
    std::unique_ptr<Object> ReadPolymorphic(const DataNode& node, const Wanted& wanted);

    Content& GetContent() const { return m_content; }

    /// For stored data, which another version of the game may have written: unknown fields are ignored, numbers out of
    /// range are brought inside it, and a field whose name is garbled throws std::runtime_error.
    bool ignoresUnknownFields = false;

private:
    void ReadField(const Fields::Field& field, const DataNode& entry);
    void ThrowIfMangled(const Fields& fields, const DataNode& node, std::string_view key);
    Object* FindAsset(const DataNode& node, const Wanted& wanted);
    SceneObject* FindObject(const DataNode& node, std::string_view path);
    SceneObject* FindNearest(const DataNode& node, std::string_view name);

    Content& m_content;
    std::vector<ContentError>& m_errors;
    SceneObject* m_scope;
    /// Of the field being read: it limits every number read for it, except in the fields of its own values.
    std::optional<Fields::Range> m_range;
};

/// Copies fields into a new instance, turning references to the originals into references to their copies.
class FieldCopier {
public:
    template <class T>
    void Copy(const T& from, T& to) {
        if constexpr (requires { FieldTraits<T>::Copy(from, to, *this); })
            FieldTraits<T>::Copy(from, to, *this);
        else
            to = from;
    }
    void CopyFields(const Fields& from, const Fields& to);
    /// A new object of the same registered class with copies of its fields.
    std::unique_ptr<Object> Clone(const Object& original);

    void AddCopy(const Object& original, Object& copy) { m_copies[&original] = &copy; }
    /// Null if the object was not copied.
    Object* FindCopy(const Object* original) const;

private:
    std::unordered_map<const Object*, Object*> m_copies;
};

/// A deep copy, through Describe, of an asset or another registered object.
template <std::derived_from<Object> T>
std::unique_ptr<T> Clone(const T& original) {
    return std::unique_ptr<T>(static_cast<T*>(FieldCopier().Clone(original).release()));
}

/// What a container field holds, for walks through fields and for ranges; void for anything else.
template <class T>
struct ElementTrait {
    using type = void;
};

template <class T>
requires requires {
    typename FieldTraits<T>::Element;
}
struct ElementTrait<T> {
    using type = typename FieldTraits<T>::Element;
};

template <class T>
using ElementOf = typename ElementTrait<T>::type;

template <class T>
constexpr bool kHoldsNumbers = [] {
    if constexpr (std::is_arithmetic_v<T>)
        return !std::same_as<T, bool>;
    else if constexpr (std::same_as<ElementOf<T>, void>)
        return false;
    else
        return kHoldsNumbers<ElementOf<T>>;
}();

template <glm::length_t Size, class T>
constexpr bool kHoldsNumbers<glm::vec<Size, T>> = true;

template <class T>
void VisitNestedFields(const std::function<void(const Fields&)>& visit) {
    if constexpr (requires(T & record, Fields & fields) { record.Describe(fields); }) {
        T sample{};
        visit(Fields::Of(sample));
    } else if constexpr (!std::same_as<ElementOf<T>, void>) {
        VisitNestedFields<ElementOf<T>>(visit);
    }
}

template <class T>
DataNode WriteField(const T& value) {
    if constexpr (requires { FieldTraits<T>::Write(value); })
        return FieldTraits<T>::Write(value);
    else
        return {};
}

template <class T>
const Fields::Operations Fields::kOperations = {
    [](void* value, const DataNode& node, ContentReader& reader) { reader.Read(*static_cast<T*>(value), node); },
    [](const void* from, void* to, FieldCopier& copier) {
        copier.Copy(*static_cast<const T*>(from), *static_cast<T*>(to));
    },
    [](const void* value) { return WriteField(*static_cast<const T*>(value)); },
    [](const std::function<void(const Fields&)>& visit) { VisitNestedFields<T>(visit); },
    kHoldsNumbers<T>,
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

/// A DataNode field keeps its text as written, for classes that read it themselves.
template <class T>
concept PlainValue = OneOf<T, bool, int, uint32_t, int64_t, uint64_t, float, double, std::string, Vec2, Vec3, Vec4,
                           Vec2Int, Vec3Int, Quat, Color, Curve, Gradient, LayerMask, DataNode>;

/// Made once for each plain value, in PlainFields.cpp.
template <class T>
struct PlainFieldTraits {
    static void Read(T& value, const DataNode& node, ContentReader& reader);
    static DataNode Write(const T& value);
};

template <PlainValue T>
struct FieldTraits<T> : PlainFieldTraits<T> {};

template <Enumeration E>
struct FieldTraits<E> {
    static void Read(E& value, const DataNode& node, ContentReader& reader) {
        value = E(reader.ReadEnum(node, EnumInfo::Of<E>()).value_or(int(value)));
    }
    static DataNode Write(E value) {
        DataNode node = WriteField(int(value));
        node.symbol = EnumName(value);
        return node;
    }
};

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <Described T>
struct FieldTraits<T> {
    static void Read(T& value, const DataNode& node, ContentReader& reader) {
        reader.ReadFields(Fields::Of(value), node);
    }
    static void Copy(const T& from, T& to, FieldCopier& copier) { copier.CopyFields(Fields::Of(from), Fields::Of(to)); }
    static DataNode Write(const T& value) { return Fields::Of(value).Write(); }
};

template <class T>
ContentReader::Wanted WantedAs() {
    ContentReader::Wanted wanted{
        typeid(T), [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }, {}};
    if constexpr (requires { T::kFolder; })
        wanted.folder = T::kFolder;
    return wanted;
}

template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& value, const DataNode& node, ContentReader& reader) {
        value = dynamic_cast<T*>(reader.ReadReference(node, WantedAs<T>()));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, FieldCopier& copier) {
        Object* copy = copier.FindCopy(from.Id().Resolve());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    using Element = T;

    static void Read(std::vector<T>& list, const DataNode& node, ContentReader& reader) {
        if (!reader.Expect(node, DataNode::Kind::List))
            return;
        list = std::vector<T>(node.items.size());
        for (size_t i = 0; i < list.size(); ++i)
            reader.Read(list[i], node.items[i]);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, FieldCopier& copier) {
        to = std::vector<T>(from.size());
        for (size_t i = 0; i < to.size(); ++i)
            copier.Copy(from[i], to[i]);
    }
    static DataNode Write(const std::vector<T>& list) {
        DataNode node = DataNode::List();
        for (const T& item : list)
            node.items.push_back(WriteField(item));
        return node;
    }
};

template <class T>
struct FieldTraits<OrderedSet<T>> {
    using Element = T;

    static void Read(OrderedSet<T>& set, const DataNode& node, ContentReader& reader) {
        std::vector<T> list;
        reader.Read(list, node);
        set.clear();
        for (T& item : list)
            set.Add(std::move(item));
    }
    static DataNode Write(const OrderedSet<T>& set) { return WriteField(std::vector<T>(set.begin(), set.end())); }
};

template <class Key, class Value>
struct FieldTraits<OrderedMap<Key, Value>> {
    using Element = Value;

    static void Read(OrderedMap<Key, Value>& map, const DataNode& node, ContentReader& reader) {
        if (!reader.Expect(node, DataNode::Kind::Map))
            return;
        map.clear();
        for (const DataNode& entry : node.items) {
            DataNode keyNode = DataNode::Scalar(entry.key);
            keyNode.where = entry.where;
            Key key{};
            reader.ReadKey(key, keyNode);
            reader.Read(map[key], entry);
        }
    }
    static void Copy(const OrderedMap<Key, Value>& from, OrderedMap<Key, Value>& to, FieldCopier& copier) {
        to.clear();
        for (const auto& [originalKey, value] : from) {
            Key key{};
            copier.Copy(originalKey, key);
            copier.Copy(value, to[key]);
        }
    }
    static DataNode Write(const OrderedMap<Key, Value>& map) {
        DataNode node = DataNode::Map();
        for (const auto& [key, value] : map)
            node.Set(WriteField(key).text, WriteField(value));
        return node;
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    using Element = T;

    static void Read(std::optional<T>& value, const DataNode& node, ContentReader& reader) {
        value.reset();
        if (!node.IsNull())
            reader.Read(value.emplace(), node);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, FieldCopier& copier) {
        to.reset();
        if (from)
            copier.Copy(*from, to.emplace());
    }
    static DataNode Write(const std::optional<T>& value) { return value ? WriteField(*value) : DataNode(); }
};

template <class Pointer>
concept OwningPointer =
    OneOf<Pointer, std::unique_ptr<typename Pointer::element_type>, std::shared_ptr<typename Pointer::element_type>>;

/// An owned value. Where its class is an Object that can have subclasses, content names the class: `Type: {fields}`.
template <OwningPointer Pointer>
struct FieldTraits<Pointer> {
    using T = typename Pointer::element_type;
    static constexpr bool kIsPolymorphic = std::derived_from<T, Object> && !std::is_final_v<T>;
    /// The classes that a polymorphic value may have are walked through by themselves.
    using Element = std::conditional_t<kIsPolymorphic, void, T>;

    static void Read(Pointer& value, const DataNode& node, ContentReader& reader) {
        if constexpr (kIsPolymorphic) {
            value.reset(static_cast<T*>(reader.ReadPolymorphic(node, WantedAs<T>()).release()));
        } else {
            value = node.IsNull() ? nullptr : std::make_unique<T>();
            if (value)
                reader.Read(*value, node);
        }
    }
    static void Copy(const Pointer& from, Pointer& to, FieldCopier& copier) {
        if (!from) {
            to = nullptr;
        } else if constexpr (kIsPolymorphic) {
            to.reset(static_cast<T*>(copier.Clone(*from).release()));
        } else {
            to = std::make_unique<T>();
            copier.Copy(*from, *to);
        }
    }
    static DataNode Write(const Pointer& value) { return value ? WriteField(*value) : DataNode(); }
};

} // namespace Zorvik
