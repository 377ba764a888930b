// Lets game code use the engine's and the framework's names without their namespaces.
#pragma once

#include "framework/core/prelude.h"

namespace Game {
using namespace VornikStudio;
}
