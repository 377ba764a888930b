// The base of a settings asset, which lies at the top of the content folder under its own type's name.
// Everyone shares the one loaded copy, so a change made in memory is seen by all until the run ends.
#pragma once

#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

template <class T>
class BaseSettings : public Asset {
public:
    static T& Current() {
        static const std::string path = TypeRegistry::ShortName(typeid(T));
        return LoadAsset<T>(path);
    }
};

} // namespace VornikStudio
