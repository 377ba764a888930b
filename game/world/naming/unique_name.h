// Copies of one template share its name. A copy that walks about among its like gets a number, so that its path
// names it alone, in the log and for the tools that read the scene.
#pragma once

#include "engine/content/template.h"
#include "engine/scene/object.h"

namespace Game {

// A fresh copy of `source` (one that still bears its name) is named apart from every other copy made of it in this
// run: the first keeps the name, the next get 2, 3 and so on. A copy that a pool hands out again keeps its number.
void NameCopy(Engine::Object& copy, const Engine::ObjectTemplate& source);

} // namespace Game
