#pragma once

#include "engine/content/fields.h"

namespace Engine {

// A list field whose brackets may be left out round a single value.
template <class T>
struct OneOrMany : std::vector<T> {};

template <class T>
void VisitField(Fields& fields, OneOrMany<T>& list) {
    if (!fields.IsReading() || fields.Peek() == Fields::Shape::List)
        return VisitField(fields, static_cast<std::vector<T>&>(list));
    list.clear();
    VisitField(fields, list.emplace_back());
}

} // namespace Engine
