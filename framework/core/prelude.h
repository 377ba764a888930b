// Lets framework code use the engine's names without their namespace.
#pragma once

namespace Engine {}

namespace VornikStudio {
using namespace Engine;
}
