/*
 * Resolves content paths across a list of folders, parses JSON, builds assets from it and checks
 * the whole content on request. Load answers from the caches where it can. Otherwise LoadFresh
 * splits the path, picks a loader by file extension or a maker by the JSON's type, and caches the
 * asset before its fields are read. Documents, assets and failures stay cached until the next
 * Open. Open must come first, since it sets the type registry that loading and listing use.
 */
#include "engine/content/content.h"

#include "engine/content/json_reader.h"
#include "engine/content/scene_reader.h"
#include "engine/content/template.h"
#include "engine/content/type_registry.h"
#include "engine/scene/scene.h"
#include "platform/files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <set>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Platform::Json;

constexpr std::string_view kJson = ".json";
constexpr std::string_view kPalette = "palette";
constexpr std::string_view kScenes = "scenes/";

// "events/economy#cow_1" is the asset "cow_1" of the file "events/economy".
struct AssetPath {
    std::string_view file;
    std::string_view name;
};

AssetPath Split(std::string_view path) {
    const std::size_t hash = path.find('#');
    return hash == std::string_view::npos ? AssetPath{path, {}}
                                          : AssetPath{path.substr(0, hash), path.substr(hash + 1)};
}

bool HasOtherFormat(std::string_view file) {
    // Looks at the last dot of the last path part: "ui/logo.png" has another format and "crops"
    // has not, but "crops.v2" counts as a ".v2" file.
    const std::string extension = fs::path(file).extension().string();
    return !extension.empty() && extension != kJson;
}

// A content path stays inside its folder.
bool IsInside(std::string_view file) {
    const fs::path path(file);
    // Parts are compared whole, so "a..b/c" passes while "a/../b" is refused.
    return !path.is_absolute() && std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(std::move(line));
    return lines;
}

std::optional<float> ParseOpacity(std::string_view text) {
    float opacity = -1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, opacity);
    // The whole text must be a number, so "0.5x" and empty text fail. Writing the range test as a
    // negation also rejects NaN, for which every comparison is false.
    if (error != std::errc() || stop != end || !(opacity >= 0 && opacity <= 1))
        return std::nullopt;
    return opacity;
}

// Runs `action`, and makes any other failure a ContentError that starts with `where`.
template <class Action>
void Blaming(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const ContentError&) {
        // A ContentError passes unchanged, as it already names its own place, which may be another
        // file that this one refers to.
        throw;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", where, error.what()));
    }
}

// An asset's JSON, and how messages name it: "crops.json", or "crops.json#corn" in a file of several.
struct Written {
    // Refers into a document owned by Content's cache, so it is valid until Open clears that
    // cache.
    const Json& json;
    std::string where;
};

Written FindAsset(const Json& document, std::string_view file, std::string_view name) {
    const std::string fileName = std::string(file) + std::string(kJson);
    const bool isSeveral = document.is_object() && document.contains("assets");
    // The contains tests must precede the lookups, because operator[] on a const Json may not be
    // given a missing key.
    if (!name.empty() && isSeveral && document["assets"].contains(name))
        return {document["assets"][std::string(name)], fmt::format("{}#{}", fileName, name)};
    if (!name.empty())
        throw ContentError(fmt::format("{}: there is no asset \"{}\" in it", fileName, name));
    if (isSeveral)
        throw ContentError(fmt::format("{}: holds several assets; name one, as in \"{}#name\"", fileName, file));
    if (document.is_object() && document.contains("scene"))
        throw ContentError(fmt::format("{}: is a scene, not an asset", fileName));
    return {document, fileName};
}

// A file with no type is one object, to be copied as a template.
std::unique_ptr<Asset> MakeAsset(const TypeRegistry& types, const Written& written, bool isWholeFile) {
    if (!written.json.is_object())
        throw ContentError(fmt::format("{}: expected a record, not {}", written.where, written.json.type_name()));
    const auto type = written.json.find("type");
    if (type == written.json.end() && isWholeFile)
        return std::make_unique<ObjectTemplate>();
    if (type == written.json.end())
        throw ContentError(fmt::format("{}: type: is required, since a template is a file of its own", written.where));
    // A type that is not text skips the lookup and ends in the same error as an unknown one: 5
    // gives "there is no asset type 5".
    if (const TypeRegistry::AssetMaker make = type->is_string() ? types.FindAsset(type->get<std::string>()) : nullptr)
        return make();
    throw ContentError(fmt::format("{}: type: there is no asset type {}", written.where, type->dump()));
}

void ReadFields(Asset& asset, const Written& written, Content* content) {
    JsonReader reader(written.json, written.where, JsonReader::UnknownKeys::Report, content);
    if (reader.BeginRecord()) {
        std::string type;
        // Already used by MakeAsset, but visited here too because this reader reports keys that
        // nothing asked for.
        reader("type", type);
        asset.Describe(reader);
        reader.EndRecord();
    }
    // Comes after the whole record, so that one error can carry several mistakes.
    reader.ThrowMistakes();
}

} // namespace

Content::Content() = default;
Content::~Content() = default;

// Destroys the assets loaded so far: plain references to them dangle, while Ref handles turn
// empty. The registry is kept by address and must outlive its use here.
void Content::Open(const TypeRegistry& types, std::vector<fs::path> folders) {
    _assets.clear();
    _documents.clear();
    _failures.clear();
    _types = &types;
    _folders = std::move(folders);
}

std::optional<fs::path> Content::Locate(std::string_view file) const {
    if (!IsInside(file))
        return std::nullopt;
    // Searched from last to first, so a file in a later folder hides one with the same path in an
    // earlier folder.
    for (auto folder = _folders.rbegin(); folder != _folders.rend(); ++folder)
        if (fs::path found = *folder / file; fs::is_regular_file(found))
            return found;
    return std::nullopt;
}

bool Content::Exists(std::string_view path) const {
    const auto [file, name] = Split(path);
    if (HasOtherFormat(file))
        return Locate(file).has_value();
    // For a whole JSON file, presence is enough and its text is not parsed. Only a path with
    // "#name" needs the document, and there a file that cannot be parsed counts as not having the
    // asset.
    if (!Locate(std::string(file) + std::string(kJson)))
        return false;
    if (name.empty())
        return true;
    try {
        const Json& document = Document(file);
        return document.contains("assets") && document["assets"].contains(name);
    } catch (const ContentError&) {
        return false;
    }
}

const Json& Content::Document(std::string_view path) const {
    if (const auto found = _documents.find(path); found != _documents.end())
        return *found->second;
    const std::string file = std::string(path) + std::string(kJson);
    // Parsing finishes before anything is cached, so a failure leaves no entry and the next call
    // tries again.
    auto parsed = std::make_unique<Json>(ParseJson(ReadFile(file), file));
    return *_documents.emplace(std::string(path), std::move(parsed)).first->second;
}

std::string Content::ReadFile(std::string_view file) const {
    const std::optional<fs::path> found = Locate(file);
    if (!found)
        throw ContentError(fmt::format("{}: there is no such file", file));
    try {
        return Platform::ReadFile(*found);
    } catch (const Platform::FileError& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

std::vector<std::string> Content::List(std::string_view folder) const {
    // A set, so that a path found in several folders is listed once.
    std::set<std::string> paths;
    for (const fs::path& root : _folders) {
        std::error_code absent;
        // A root without this folder sets the error code, which skips that root instead of
        // throwing. An error while advancing ends the walk of that root as well.
        for (fs::recursive_directory_iterator entry(root / folder, absent), end; !absent && entry != end;
             entry.increment(absent)) {
            if (!entry->is_regular_file())
                continue;
            const fs::path relative = fs::relative(entry->path(), root);
            if (relative.extension() != kJson) {
                // Files of other formats keep their extension in the listed path, and are left out
                // when the registry has no loader for them.
                if (_types->FindFileLoader(relative.extension().string()))
                    paths.insert(relative.generic_string());
                continue;
            }
            const std::string path = fs::path(relative).replace_extension().generic_string();
            paths.insert(path);
        }
    }
    // A file of several assets stands for each of them.
    std::vector<std::string> listed;
    for (const std::string& path : paths) {
        const Json* several = nullptr;
        if (!HasOtherFormat(path)) {
            try {
                const Json& document = Document(path);
                several = document.is_object() && document.contains("assets") ? &document["assets"] : nullptr;
            } catch (const ContentError&) {
                // Listed as it is, so that loading it reports the mistake.
            }
        }
        // An "assets" record with nothing in it adds no paths. If "assets" is not a record, the
        // file is listed under its own path.
        if (several && several->is_object())
            for (const auto& [name, asset] : several->items())
                listed.push_back(path + "#" + name);
        else
            listed.push_back(path);
    }
    // Adding names can break the set's order: "crops" sorts before "crops old", but "crops#corn"
    // sorts after it.
    std::ranges::sort(listed);
    return listed;
}

std::optional<Color> Content::FindColor(std::string_view text) {
    if (text.starts_with('#'))
        return Color::FromHex(text);
    const std::size_t at = text.find('@');
    const std::string name(text.substr(0, at));
    std::optional<float> opacity = 1.0f;
    if (at != std::string_view::npos)
        opacity = ParseOpacity(text.substr(at + 1));
    // A bad opacity or an absent palette gives no colour, whereas a palette that cannot be parsed
    // throws from Document.
    if (!opacity || !Locate(std::string(kPalette) + std::string(kJson)))
        return std::nullopt;
    const Json& palette = Document(kPalette);
    if (!palette.contains("colors") || !palette["colors"].contains(name) || !palette["colors"][name].is_string())
        return std::nullopt;
    std::optional<Color> color = Color::FromHex(palette["colors"][name].get<std::string>());
    if (color)
        color->a *= *opacity;
    return color;
}

Asset& Content::Load(std::string_view path) {
    // This also finds an asset whose fields are still being read, which ends the recursion when
    // assets name each other. Such a caller may see it before OnLoaded has run.
    if (const auto found = _assets.find(path); found != _assets.end())
        return *found->second;
    // A path that failed once fails again with the same message, without another attempt, until
    // Open is called.
    if (const auto failed = _failures.find(path); failed != _failures.end())
        throw ContentError(failed->second);
    try {
        LoadFresh(path);
    } catch (const ContentError& error) {
        _failures.emplace(std::string(path), error.what());
        throw;
    }
    return *_assets.find(path)->second;
}

Asset& Content::Adopt(std::string_view path, std::unique_ptr<Asset> asset) {
    asset->_path = path;
    // The map owns the asset through a pointer, so the returned reference survives later
    // additions.
    return *_assets.emplace(std::string(path), std::move(asset)).first->second;
}

void Content::LoadFresh(std::string_view path) {
    const auto [file, name] = Split(path);
    if (HasOtherFormat(file)) {
        const std::string extension = fs::path(file).extension().string();
        const TypeRegistry::FileLoader* loader = _types->FindFileLoader(extension);
        if (!loader)
            throw ContentError(fmt::format("{}: there is no kind of asset in \"{}\" files", file, extension));
        std::string bytes = ReadFile(file);
        // The loader returns a finished asset, so it is adopted only afterwards, and neither
        // ReadFields nor OnLoaded runs for it.
        Blaming(file, [&] { Adopt(path, (*loader)(std::move(bytes))); });
        return;
    }

    const Written written = FindAsset(Document(file), file, name);
    // Adopted before it is read, so that assets that name each other find each other.
    Asset& asset = Adopt(path, MakeAsset(*_types, written, name.empty()));
    try {
        Blaming(written.where, [&] {
            if (!dynamic_cast<ObjectTemplate*>(&asset)) // A template reads its own file as it is loaded.
                ReadFields(asset, written, this);
            asset.OnLoaded();
        });
    } catch (const ContentError&) {
        // Withdraws the half-read asset, so that later loads meet the recorded failure instead of
        // it. A Ref taken to it in the meantime turns empty.
        _assets.erase(_assets.find(path));
        throw;
    }
}

void Content::CheckFile(const std::string& path) {
    // The palette is read directly by FindColor and never becomes an asset, so it has its own
    // check, which gathers every bad colour before throwing.
    if (path == kPalette) {
        const Json& palette = Document(path);
        std::vector<std::string> mistakes;
        if (!palette.contains("colors") || !palette["colors"].is_object())
            mistakes.push_back("palette.json: colors: expected a record of names and \"#rrggbb\" colours");
        else
            for (const auto& [name, color] : palette["colors"].items())
                if (!color.is_string() || !Color::FromHex(color.get<std::string>()))
                    mistakes.push_back(fmt::format("palette.json: colors.{}: expected \"#rrggbb\", not {}", name,
                                                   Platform::JsonExcerpt(color)));
        if (!mistakes.empty())
            throw ContentError(fmt::format("{}", fmt::join(mistakes, "\n")));
        return;
    }
    // The order of the tests matters: Document is asked only for plain JSON paths, since it would
    // add ".json" to "logo.png" or "crops#corn" and find no such file.
    const bool isScene = !HasOtherFormat(path) && path.find('#') == std::string::npos && [&] {
        const Json& document = Document(path);
        return document.is_object() && document.contains("scene");
    }();
    if (!isScene)
        return void(Load(path));
    if (!path.starts_with(kScenes))
        throw ContentError(fmt::format("{}.json: a scene belongs in the folder \"{}\"", path, kScenes));
    // "scenes/farm" is read into a scene named "farm", which is discarded when the check ends.
    Scene scene(path.substr(kScenes.size()));
    ReadSceneFile(scene);
}

std::vector<std::string> Content::CheckAll() {
    std::vector<std::string> mistakes;
    // Each file is checked on its own, so a ContentError in one does not stop the rest. Other
    // exceptions are not caught here.
    for (const std::string& path : List("")) {
        try {
            CheckFile(path);
        } catch (const ContentError& error) {
            // An asset that others name is reported once, however many name it.
            for (std::string& line : Lines(error.what()))
                if (std::ranges::find(mistakes, line) == mistakes.end())
                    mistakes.push_back(std::move(line));
        }
    }
    return mistakes;
}

void Content::ThrowWrongType(std::string_view path, const std::type_info& expected) {
    // Loads by path again to learn the actual type. LoadAsset has just loaded it, so this comes
    // from the cache, and typeid on the reference yields the derived class.
    const Asset& asset = Shared<Content>().Load(path);
    throw ContentError(fmt::format("{}: is a {}, where a {} was expected", path, TypeRegistry::ShortName(typeid(asset)),
                                   TypeRegistry::ShortName(expected)));
}

} // namespace Engine
