// The component and asset types that content may name. The application fills it once.
#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

#include <map>

namespace Engine {

class TypeRegistry {
public:
    struct ComponentType {
        std::string name;
        std::type_index type;
        std::unique_ptr<Component> (*make)();
        bool (*matches)(const Component&); // True for derived classes too.
    };
    using AssetMaker = std::unique_ptr<Asset> (*)();
    using FileLoader = std::function<std::unique_ptr<Asset>(std::string bytes)>;

    // A component or an asset, known to content by its name without namespaces unless `name` says otherwise.
    template <class T>
    void Add(std::string name = ShortName(typeid(T))) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            AddAsset(std::move(name), []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); });
        } else {
            ComponentType type{std::move(name), typeid(T), nullptr, &Matches<T>};
            if constexpr (std::is_default_constructible_v<T>) // An abstract base can be searched for but not made.
                type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            AddComponent(std::move(type));
        }
    }

    // Assets that are whole files of another format, named with their extension ("icons/money.svg").
    void AddFileAsset(std::string extension, FileLoader loader);

    const ComponentType* FindComponent(std::string_view name) const;
    AssetMaker FindAsset(std::string_view name) const;
    const FileLoader* FindFileLoader(std::string_view extension) const;

    static std::string ShortName(std::type_index type);

private:
    template <class T>
    static bool Matches(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    void AddComponent(ComponentType type);
    void AddAsset(std::string name, AssetMaker make);

    std::map<std::string, ComponentType, std::less<>> _components;
    std::map<std::string, AssetMaker, std::less<>> _assets;
    std::map<std::string, FileLoader, std::less<>> _fileLoaders;
};

} // namespace Engine
