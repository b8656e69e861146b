#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {

/// A map from text that keeps insertion order. Look-ups are linear: it is for records, not for big tables.
/// Adding a key invalidates iterators and references; walk by index where that can happen.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<std::string, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : m_Entries(entries) {}

    const T* Find(std::string_view key) const {
        for (const Entry& entry : m_Entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    T* Find(std::string_view key) { return const_cast<T*>(static_cast<const OrderedMap*>(this)->Find(key)); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Throws MissingKeyError.
    const T& At(std::string_view key) const {
        if (const T* value = Find(key))
            return *value;
        throw MissingKeyError("There is no key \"" + std::string(key) + "\"");
    }

    /// Appends a default value for a new key.
    T& operator[](std::string_view key) {
        if (T* value = Find(key))
            return *value;
        return m_Entries.emplace_back(std::string(key), T{}).second;
    }

    bool Remove(std::string_view key) {
        return std::erase_if(m_Entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    /// Removes the entries, as key and value, for which `predicate` is true, and tells how many.
    template <class Predicate>
    std::size_t RemoveIf(Predicate predicate) {
        return std::erase_if(m_Entries, predicate);
    }
    void clear() { m_Entries.clear(); }
    bool empty() const { return m_Entries.empty(); }
    std::size_t size() const { return m_Entries.size(); }
    const Entry& entry(std::size_t index) const { return m_Entries.at(index); }

    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};

} // namespace Engine
