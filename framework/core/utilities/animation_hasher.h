// Names an animator's parameters by the members of an enumeration, whose names must be the parameters' own, and
// works out each name's hash once.
#pragma once

#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "framework/core/prelude.h"

#include <map>
#include <stdexcept>
#include <string>

namespace VornikStudio {

template <class Enum>
class AnimationHasher {
public:
    AnimationHasher() {
        for (const Enum member : MembersOf<Enum>())
            Add(NameOf(member));
    }
    // `keys` are further parameters that have no member; one that a member already names changes nothing.
    explicit AnimationHasher(const std::vector<std::string>& keys) : AnimationHasher() {
        for (const std::string& key : keys)
            Add(key);
    }

    // Both throw for a name that was not hashed.
    int GetAnimationId(Enum member) const { return GetAnimationId(NameOf(member)); }
    int GetAnimationId(std::string_view key) const {
        const auto found = _hashes.find(key);
        if (found == _hashes.end())
            throw std::out_of_range("there is no animator parameter \"" + std::string(key) + "\"");
        return found->second;
    }

    // False for a value that no member names.
    bool TryGetAnimationId(Enum member, int& id) const {
        const auto found = _hashes.find(NameOf(member));
        if (found != _hashes.end())
            id = found->second;
        return found != _hashes.end();
    }

private:
    void Add(std::string_view name) {
        if (!name.empty())
            _hashes.try_emplace(std::string(name), Animator::Hash(name));
    }

    std::map<std::string, int, std::less<>> _hashes;
};

} // namespace VornikStudio
