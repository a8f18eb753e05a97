#pragma once

#include "base/record.h"
#include "base/text.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace spades {

// The dictionary of save files and data assets. It keeps the order in which keys were added, and is written as
// {"keys":[...],"values":[...]}. Hand-written assets may also give one with text keys as a plain JSON object.
// The dictionaries are small, so a lookup is a scan; adding or removing an entry moves the others.
template <class K, class V>
class UDictionary {
public:
    using Entry = std::pair<K, V>;

    UDictionary() = default;
    UDictionary(std::initializer_list<Entry> entries) : _Entries(entries) {}
    // The keys must all differ.
    explicit UDictionary(std::vector<Entry> entries) : _Entries(std::move(entries)) {}

    int Count() const { return static_cast<int>(_Entries.size()); }
    bool IsEmpty() const { return _Entries.empty(); }
    bool ContainsKey(const auto& key) const { return Find(key) != nullptr; }

    const V* Find(const auto& key) const {
        for (const Entry& entry : _Entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    V* Find(const auto& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    // Adds a default value under a key that is missing.
    V& operator[](const K& key) {
        V* found = Find(key);
        return found ? *found : _Entries.emplace_back(key, V()).second;
    }

    void Add(K key, V value) {
        if (ContainsKey(key))
            throw JsonError("An item with the same key has already been added. Key: " + ToJson(key));
        _Entries.emplace_back(std::move(key), std::move(value));
    }
    bool Remove(const K& key) {
        return std::erase_if(_Entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { _Entries.clear(); }

    std::vector<K> Keys() const { return Column(&Entry::first); }
    std::vector<V> Values() const { return Column(&Entry::second); }

    auto begin() { return _Entries.begin(); }
    auto end() { return _Entries.end(); }
    auto begin() const { return _Entries.begin(); }
    auto end() const { return _Entries.end(); }
    bool operator==(const UDictionary&) const = default;

    void WriteJson(JsonWriter& out) const {
        out.Open('{');
        WriteColumn(out, "keys", &Entry::first);
        WriteColumn(out, "values", &Entry::second);
        out.Close('}');
    }

    void ReadJson(const Json& in) {
        Clear();
        if constexpr (std::is_same_v<K, std::string>) {
            if (!json::Find(in, "keys") && !json::Find(in, "values"))
                return json::ForEachMember(in, [&](const K& key, const Json&) { ReadMember(in, key, (*this)[key]); });
        }
        std::vector<K> keys;
        std::vector<V> values;
        ReadMember(in, "keys", keys);
        ReadMember(in, "values", values);
        if (keys.size() != values.size())
            throw JsonError(Format("there are {0} keys and {1} values after deserialization. Make sure that both key "
                                   "and value types are serializable.",
                                   keys.size(), values.size()));
        for (size_t i = 0; i < keys.size(); ++i)
            Add(std::move(keys[i]), std::move(values[i]));
    }

private:
    template <class T>
    std::vector<T> Column(T Entry::*side) const {
        std::vector<T> column;
        for (const Entry& entry : _Entries)
            column.push_back(entry.*side);
        return column;
    }

    template <class T>
    void WriteColumn(JsonWriter& out, std::string_view name, T Entry::*side) const {
        out.Key(name);
        out.Open('[');
        for (const Entry& entry : _Entries)
            Write(out, entry.*side);
        out.Close(']');
    }

    std::vector<Entry> _Entries;
};

} // namespace spades
