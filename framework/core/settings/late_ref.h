// A field that names an asset whose type belongs to a higher layer. It loads knowing only that the target is an asset;
// code that can see `T` uses it as it would a `Ref<T>`.
#pragma once

#include "engine/content/fields.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

template <class T>
class LateRef {
public:
    LateRef() = default;
    LateRef(Asset& asset) : _asset(asset) {}

    explicit operator bool() const { return static_cast<bool>(_asset); }
    T* Get() const { return dynamic_cast<T*>(_asset.Get()); }
    operator Ref<T>() const { return Get(); }
    Ref<T> operator->() const { return Get(); }
    T& operator*() const { return *Ref<T>(Get()); }

    friend void VisitField(Fields& fields, LateRef& field) { Engine::VisitField(fields, field._asset); }

private:
    Ref<Asset> _asset;
};

} // namespace VornikStudio
