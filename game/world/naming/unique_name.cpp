/*
 * Counts copies by their template's name and appends the count from the second on, so two
 * templates named alike share one count.
 */
#include "game/world/naming/unique_name.h"

#include <fmt/format.h>

#include <map>

namespace Game {

void NameCopy(Engine::Object& copy, const Engine::ObjectTemplate& source) {
    static std::map<std::string, int, std::less<>> made;
    const std::string& name = source.Prototype().Name();
    if (copy.Name() != name)
        return;
    if (const int number = ++made[name]; number > 1)
        copy.SetName(fmt::format("{}{}", name, number));
}

} // namespace Game
