#pragma once

#include "engine/content/Fields.h"

#include <stdexcept>
#include <typeinfo>

namespace Zorvik {

[[noreturn]] void ThrowUnevenDictionary(size_t keyCount, size_t valueCount, const std::type_info& key,
                                        const std::type_info& value);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);

/// An OrderedMap that content writes as a map and the save stores as two parallel lists. Its entries move when it
/// grows or shrinks: what others must keep hold of goes in as a shared_ptr.
template <class Key, class Value>
class SerializableDictionary : public OrderedMap<Key, Value> {
public:
    struct Stored {
        void Describe(Fields& fields) {
            fields("keys", keys);
            fields("values", values);
        }

        std::vector<Key> keys;
        std::vector<Value> values;
    };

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

    static void Read(Dictionary& dictionary, const DataNode& node, ContentReader& reader) {
        const bool isStoredData = reader.ignoresUnknownFields;
        if (!isStoredData)
            return FieldTraits<OrderedMap<Key, Value>>::Read(dictionary, node, reader);
        typename Dictionary::Stored stored;
        reader.Read(stored, node);
        dictionary.OnAfterDeserialize(stored);
    }
    static DataNode Write(const Dictionary& dictionary) { return WriteField(dictionary.OnBeforeSerialize()); }
};

} // namespace Zorvik
