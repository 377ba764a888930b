// The content folders: finds files, loads assets once, and checks everything on request.
// Reach it as `Shared<Content>()`. Every failure is a ContentError.
#pragma once

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/scene/world.h"
#include "platform/json.h"

#include <map>

namespace Engine {

class Content {
public:
    Content();
    ~Content();
    void Open(const TypeRegistry& types, std::vector<std::filesystem::path> folders);

    Asset& Load(std::string_view path);
    bool Exists(std::string_view path) const;

    // A parsed JSON file, read once and kept for the run; `path` has no extension.
    const Platform::Json& Document(std::string_view path) const;
    std::string ReadFile(std::string_view file) const;

    // The asset paths of the files below `folder`, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    // A name from "palette.json", optionally with "@opacity", or "#rrggbb[aa]".
    std::optional<Color> FindColor(std::string_view text);

    // Loads every asset, template and scene without running any, and returns one line for each mistake.
    std::vector<std::string> CheckAll();

    const TypeRegistry& Types() const { return *_types; }

    [[noreturn]] static void ThrowWrongType(std::string_view path, const std::type_info& expected);

private:
    std::optional<std::filesystem::path> Locate(std::string_view file) const;
    Asset& Adopt(std::string_view path, std::unique_ptr<Asset> asset);
    void LoadFresh(std::string_view path);
    void CheckFile(const std::string& path);

    const TypeRegistry* _types = nullptr;
    std::vector<std::filesystem::path> _folders;
    mutable std::map<std::string, std::unique_ptr<Platform::Json>, std::less<>> _documents;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
    std::map<std::string, std::string, std::less<>> _failures;
};

template <class T>
T& LoadAsset(std::string_view path) {
    T* asset = dynamic_cast<T*>(&Shared<Content>().Load(path));
    if (!asset)
        Content::ThrowWrongType(path, typeid(T));
    return *asset;
}

} // namespace Engine
