#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Zorvik {

/// A map that keeps insertion order. It is a flat list, made for the tens of entries that game tables have: as with a
/// vector, adding or removing an entry moves the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : m_entries(entries) {}

    /// Null if the key is absent.
    const Value* Find(const auto& key) const {
        for (const Entry& entry : m_entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// Throws if the key is absent.
    const Value& At(const auto& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("The key is not in the map.");
    }
    Value& At(const auto& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value ValueOr(const auto& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Adds a default value if the key is absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : m_entries.emplace_back(key, Value{}).second;
    }

    /// False, with nothing changed, if the key is already there.
    bool Add(Key key, Value value) {
        if (Contains(key))
            return false;
        m_entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool Remove(const Key& key) {
        const auto found = std::ranges::find(m_entries, key, &Entry::first);
        if (found == m_entries.end())
            return false;
        m_entries.erase(found);
        return true;
    }

    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_entries;
};

/// Whether a list holds the value.
bool Contains(const auto& list, const auto& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The position of the value in a list, or -1.
int IndexOf(const auto& list, const auto& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : int(found - list.begin());
}

/// Removes the first occurrence of the value from a list; false if there is none.
bool RemoveFirst(auto& list, const auto& value) {
    const int index = IndexOf(list, value);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

/// A set that keeps insertion order.
template <class T>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) : m_items(items) {}

    bool Contains(const auto& item) const { return Zorvik::Contains(m_items, item); }
    bool Remove(const T& item) { return RemoveFirst(m_items, item); }

    /// False if the item is already there.
    bool Add(T item) {
        if (Contains(item))
            return false;
        m_items.push_back(std::move(item));
        return true;
    }

    void clear() { m_items.clear(); }
    bool empty() const { return m_items.empty(); }
    size_t size() const { return m_items.size(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<T> m_items;
};

} // namespace Zorvik
