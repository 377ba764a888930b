/*
 * Keeps three separate name tables, for components, assets and file loaders, so one name may
 * appear in more than one table but only once in each. Lookups return null for an unknown name.
 */
#include "engine/content/type_registry.h"

#include "platform/type_name.h"

#include <fmt/format.h>

namespace Engine {
namespace {

template <class Map, class Value>
void AddOnce(Map& map, std::string name, Value value, std::string_view kind) {
    // The name is copied into the map rather than moved, because the message still needs it. On a
    // duplicate the first entry stays.
    if (!map.emplace(name, std::move(value)).second)
        throw std::logic_error(fmt::format("two {} types are called \"{}\"", kind, name));
}

} // namespace

void TypeRegistry::AddComponent(ComponentType type) {
    // Copied out first, since `type` is moved from in the same call that passes the name.
    std::string name = type.name;
    AddOnce(_components, std::move(name), std::move(type), "component");
}

void TypeRegistry::AddAsset(std::string name, AssetMaker make) {
    AddOnce(_assets, std::move(name), make, "asset");
}

void TypeRegistry::AddFileAsset(std::string extension, FileLoader loader) {
    AddOnce(_fileLoaders, std::move(extension), std::move(loader), "file asset");
}

const TypeRegistry::ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    const auto found = _components.find(name);
    return found == _components.end() ? nullptr : &found->second;
}

TypeRegistry::AssetMaker TypeRegistry::FindAsset(std::string_view name) const {
    const auto found = _assets.find(name);
    return found == _assets.end() ? nullptr : found->second;
}

const TypeRegistry::FileLoader* TypeRegistry::FindFileLoader(std::string_view extension) const {
    const auto found = _fileLoaders.find(extension);
    return found == _fileLoaders.end() ? nullptr : &found->second;
}

std::string TypeRegistry::ShortName(std::type_index type) {
    // The last name outside any template arguments: "Engine::Pile<Game::Milk>" is "Pile<Game::Milk>".
    const std::string full = Platform::TypeName(type);
    std::size_t start = 0;
    int depth = 0;
    // In "Engine::Pile<Game::Milk>" the colons at 6 and 7 set `start` to 8; those inside the
    // brackets are passed over because `depth` is 1. Comparing `index + 1` keeps an empty name
    // from wrapping the unsigned size.
    for (std::size_t index = 0; index + 1 < full.size(); ++index) {
        if (full[index] == '<')
            ++depth;
        else if (full[index] == '>')
            --depth;
        else if (depth == 0 && full[index] == ':' && full[index + 1] == ':')
            start = index + 2;
    }
    return full.substr(start);
}

} // namespace Engine
