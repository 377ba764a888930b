// The remote values that the game ships with, and plays on when no server says otherwise.
// Unlike a server's, these are ours: an unknown key or a bad value is a mistake in content.
#pragma once

#include "framework/core/remote/remote_config.h"
#include "platform/remote_config.h"

namespace VornikStudio {

class RemoteDefaults : public Asset {
public:
    void Describe(Fields& fields) override;

    Platform::RemoteValues Values() const;

private:
    void OnLoaded() override;

    OrderedMap<std::string, AnyAsText> _values;
};

} // namespace VornikStudio
