// A map that keeps its entries in the order they arrived. Keys that can be hashed (text, numbers, enumerations) are
// found through an index, so that filling a map from a large remote record stays linear; others, such as handles,
// whose equality changes as their targets die, are compared one by one.
// Adding an entry leaves references to the others valid; erasing one does not.
#pragma once

#include <algorithm>
#include <concepts>
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Engine {

namespace OrderedMapDetail {

template <class Key>
concept Hashable = requires(const Key& key) {
    { std::hash<Key>()(key) } -> std::convertible_to<std::size_t>;
};

// Text keys are looked up by any kind of text, without making a string of it.
template <class Key>
struct Hash : std::hash<Key> {};
template <>
struct Hash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <class Key>
using Equal = std::conditional_t<std::is_same_v<Key, std::string>, std::equal_to<>, std::equal_to<Key>>;

struct NoIndex {
    bool operator==(const NoIndex&) const = default;
};

} // namespace OrderedMapDetail

template <class Key, class Value>
class OrderedMap {
    static constexpr bool kIsIndexed = OrderedMapDetail::Hashable<Key>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries)
            (*this)[entry.first] = entry.second;
    }

    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const {
        if constexpr (kIsIndexed) {
            const auto found = _index.find(IndexKey(key));
            return found == _index.end() ? nullptr : &_entries[found->second].second;
        } else {
            for (const value_type& entry : _entries)
                if (entry.first == key)
                    return &entry.second;
            return nullptr;
        }
    }

    Value& operator[](const Key& key) {
        if (Value* found = Find(key))
            return *found;
        if constexpr (kIsIndexed)
            _index.emplace(key, _entries.size());
        return _entries.emplace_back(key, Value()).second;
    }
    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const auto& key) const {
        const Value* found = Find(key);
        return found ? *found : throw std::out_of_range("the map has no such key");
    }

    bool contains(const auto& key) const { return Find(key) != nullptr; }
    bool erase(const auto& key) {
        const std::size_t before = _entries.size();
        std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; });
        if (_entries.size() == before)
            return false;
        Reindex();
        return true;
    }
    void clear() {
        _entries.clear();
        _index = {};
    }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }

    // The keys must not be changed through these.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    using Index = std::conditional_t<
        kIsIndexed, std::unordered_map<Key, std::size_t, OrderedMapDetail::Hash<Key>, OrderedMapDetail::Equal<Key>>,
        OrderedMapDetail::NoIndex>;

    template <class Other>
    static decltype(auto) IndexKey(const Other& key) {
        if constexpr (std::is_same_v<Key, std::string>)
            return std::string_view(key);
        else if constexpr (std::is_same_v<Other, Key>)
            return (key);
        else
            return Key(key);
    }

    void Reindex() {
        if constexpr (kIsIndexed) {
            _index.clear();
            for (std::size_t position = 0; position < _entries.size(); ++position)
                _index.emplace(_entries[position].first, position);
        }
    }

    std::deque<value_type> _entries;
    [[no_unique_address]] Index _index;
};

} // namespace Engine
