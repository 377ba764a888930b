// A small map that keeps its entries in the order they arrived. Look-up is linear.
// Adding an entry leaves references to the others valid; erasing one does not.
#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace Engine {

template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const {
        for (const value_type& entry : _entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : _entries.emplace_back(key, Value()).second;
    }
    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const auto& key) const {
        const Value* found = Find(key);
        return found ? *found : throw std::out_of_range("the map has no such key");
    }

    bool contains(const auto& key) const { return Find(key) != nullptr; }
    bool erase(const auto& key) {
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::deque<value_type> _entries;
};

} // namespace Engine
