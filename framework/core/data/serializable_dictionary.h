// A table keyed by an enumeration, which designers write as a list of pairs. Its owner calls `Initialize` before
// reading.
#pragma once

#include "engine/content/fields.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

template <class Enum, class Value>
class SerializableDictionary {
public:
    struct SerializablePair {
        Enum enumType{};
        Value targetType{};

        void Describe(Fields& fields) { fields("enumType", enumType)("targetType", targetType); }
    };

    std::vector<SerializablePair> serializedList;

    void Describe(Fields& fields) { fields("serializedList", serializedList); }

    // Throws at the first repeated key.
    void Initialize() {
        _serializedDictionary.clear();
        for (const SerializablePair& pair : serializedList)
            if (!_serializedDictionary.emplace(pair.enumType, pair.targetType).second)
                throw std::invalid_argument("the table lists " + std::string(NameOf(pair.enumType)) + " twice");
    }

    // Throws when the key is missing.
    const Value& operator[](Enum key) const { return _serializedDictionary.at(key); }
    void Set(Enum key, Value value) { _serializedDictionary[key] = std::move(value); }

private:
    std::map<Enum, Value> _serializedDictionary;
};

} // namespace VornikStudio
