// Assets in which designers keep ids: sorted lists without repeats, and a holder of one id.
#pragma once

#include "engine/content/fields.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

template <class T>
class BaseDatabase : public Asset {
public:
    void Describe(Fields& fields) override { fields("items", _items); }

    const std::vector<T>& Items() const { return _items; }
    void SetItems(std::vector<T> items) {
        _items = std::move(items);
        std::ranges::sort(_items);
    }

    bool Exists(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

    // False when it was there already.
    bool Insert(const T& item) {
        if (Exists(item))
            return false;
        _items.push_back(item);
        std::ranges::sort(_items);
        return true;
    }

    // For a value of unknown type; `item` is left empty when it is no `T`.
    bool Insert(const std::any& value, std::optional<T>& item) {
        const T* typed = std::any_cast<T>(&value);
        item = typed ? std::optional(*typed) : std::nullopt;
        return typed && Insert(*typed);
    }

private:
    std::vector<T> _items;
};

class IdDatabase : public BaseDatabase<std::string> {};
class SaveIDDatabase : public BaseDatabase<std::string> {};

class IdContainer : public Asset {
public:
    std::string id;

    void Describe(Fields& fields) override { fields("id", id); }
};

} // namespace VornikStudio
