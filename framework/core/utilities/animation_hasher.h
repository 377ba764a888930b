// Names an animator's parameters by the members of an enumeration, whose names must be the parameters' own.
// Animators here know a parameter by its name, so that is the id; the hasher's job is to refuse unknown ones.
#pragma once

#include "engine/base/enum_names.h"
#include "framework/core/prelude.h"

#include <set>
#include <stdexcept>
#include <string>

namespace VornikStudio {

template <class Enum>
class AnimationHasher {
public:
    // `keys` are further parameters that have no member.
    explicit AnimationHasher(const std::vector<std::string>& keys = {}) : _ids(keys.begin(), keys.end()) {
        for (const Enum member : MembersOf<Enum>())
            _ids.emplace(NameOf(member));
    }

    const std::string& GetAnimationId(Enum member) const { return GetAnimationId(NameOf(member)); }
    const std::string& GetAnimationId(std::string_view key) const {
        const auto found = _ids.find(key);
        if (found == _ids.end())
            throw std::out_of_range("there is no animator parameter \"" + std::string(key) + "\"");
        return *found;
    }

    std::optional<std::string> TryGetAnimationId(Enum member) const {
        return _ids.contains(NameOf(member)) ? std::optional(GetAnimationId(member)) : std::nullopt;
    }

private:
    std::set<std::string, std::less<>> _ids;
};

} // namespace VornikStudio
