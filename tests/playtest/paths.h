// The paths that the driver answers and accepts. A path is an object's names from its root joined by '/', and names
// one object only: where several objects of one name share a parent, as pooled copies do, the first keeps its name
// and the others are told apart by their place among them, "Grass#2", "Grass#3". The roots of every loaded scene
// count as one parent, in the order of the scenes.
#pragma once

#include "engine/scene/object.h"

#include <functional>
#include <string>
#include <string_view>

namespace Playtest {

std::string UniquePath(const Engine::Object& object);
// Every object of every loaded scene, parents first, with its path and its depth (1 for a root).
void VisitAll(const std::function<void(const Engine::Object&, const std::string& path, int depth)>& visit);
// The object that `UniquePath` names so, inactive ones too. Throws CommandError when there is none.
Engine::Object& RequireUnique(std::string_view path);

} // namespace Playtest
