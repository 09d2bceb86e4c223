#pragma once

#include "engine/content/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace Zorvik {

[[noreturn]] void ThrowUnevenDictionary(size_t keyCount, size_t valueCount, const std::type_info& key,
                                        const std::type_info& value);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);
/// Why a stored dictionary lost the entries past the shorter of its lists.
std::string DescribeUneven(size_t keyCount, size_t valueCount);

/// The two parallel lists in which the save stores a dictionary.
template <class Key, class Value>
struct StoredLists {
    void Describe(Fields& fields) {
        fields("keys", keys);
        fields("values", values);
    }

    std::vector<Key> keys;
    std::vector<Value> values;
};

/// An OrderedMap that content writes as a map and the save stores as two parallel lists. Its entries move when it
/// grows or shrinks: what others must keep hold of goes in as a shared_ptr.
template <class Key, class Value>
class SerializableDictionary : public OrderedMap<Key, Value> {
public:
    using Stored = StoredLists<Key, Value>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<std::pair<Key, Value>> entries) : OrderedMap<Key, Value>(entries) {}
    explicit SerializableDictionary(const OrderedMap<Key, Value>& map) : OrderedMap<Key, Value>(map) {}

    Stored OnBeforeSerialize() const {
        Stored stored;
        for (const auto& [key, value] : *this) {
            stored.keys.push_back(key);
            stored.values.push_back(value);
        }
        return stored;
    }

    /// Throws, with nothing changed, if the lists differ in length or a key comes twice.
    void OnAfterDeserialize(const Stored& stored) {
        if (stored.keys.size() != stored.values.size())
            ThrowUnevenDictionary(stored.keys.size(), stored.values.size(), typeid(Key), typeid(Value));
        SerializableDictionary rebuilt;
        for (size_t i = 0; i < stored.keys.size(); ++i) {
            if (!rebuilt.Add(stored.keys[i], stored.values[i]))
                ThrowDuplicateKey(WriteField(stored.keys[i]).text);
        }
        *this = std::move(rebuilt);
    }
};

template <class Key, class Value>
struct FieldTraits<SerializableDictionary<Key, Value>> : FieldTraits<OrderedMap<Key, Value>> {
    using Dictionary = SerializableDictionary<Key, Value>;

    /// In stored data, an entry whose key cannot be read, that has no value, or whose key comes again is dropped
    /// with a mistake, and the others are kept.
    static void Read(Dictionary& dictionary, const DataNode& node, ContentReader& reader) {
        const bool isStoredData = reader.ignoresUnknownFields;
        if (!isStoredData)
            return FieldTraits<OrderedMap<Key, Value>>::Read(dictionary, node, reader);
        // Each entry is read on its own, so that one that cannot be used costs no other.
        StoredLists<DataNode, DataNode> stored;
        reader.Read(stored, node);
        if (stored.keys.size() != stored.values.size())
            reader.Error(node, DescribeUneven(stored.keys.size(), stored.values.size()));
        Dictionary rebuilt;
        for (size_t i = 0; i < std::min(stored.keys.size(), stored.values.size()); ++i) {
            const size_t errorsBefore = reader.ErrorCount();
            Key key{};
            reader.Read(key, stored.keys[i]);
            if (reader.ErrorCount() != errorsBefore)
                continue;
            Value value{};
            reader.Read(value, stored.values[i]);
            if (!rebuilt.Add(std::move(key), std::move(value)))
                reader.Error(stored.keys[i],
                             fmt::format("the key {} is stored twice; the first is kept", stored.keys[i].text));
        }
        dictionary = std::move(rebuilt);
    }
    static DataNode Write(const Dictionary& dictionary) { return WriteField(dictionary.OnBeforeSerialize()); }
};

} // namespace Zorvik
