// Files on the device. DataFolder is the one place the game writes to: its paths are relative, use '/', and
// cannot leave it. Whatever fails throws FileError.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ReadFile(const std::filesystem::path& path);

// The folder above the running program's own, which holds `content/`.
std::filesystem::path InstallFolder();
// Where this user's progress is kept unless the command line says otherwise.
std::filesystem::path DefaultDataFolder();

class DataFolder {
public:
    static constexpr std::string_view kUnfinishedSuffix = ".tmp"; // What a crash in mid-write may leave behind.

    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }

    bool FileExists(std::string_view path) const;
    bool FolderExists(std::string_view path) const;
    // The names of the files directly inside `folder` ("" is the root), sorted.
    std::vector<std::string> ListFiles(std::string_view folder) const;

    std::string Read(std::string_view path) const;
    enum class Sync { Now, Later }; // Later does not wait for the disk, so a power cut may damage the file.
    // Makes missing folders. A crash or a full disk leaves the old content whole. Now also waits until the new content
    // would outlast a power cut.
    void Write(std::string_view path, std::string_view bytes, Sync sync = Sync::Now);
    // Replaces `to`.
    void Rename(std::string_view from, std::string_view to);
    // A file, or a folder with all in it; nothing happens when it is not there.
    void Delete(std::string_view path);

    // Stands in for the disk's trouble in tests: called in each write once half the bytes are down, with the file's
    // path. It may throw FileError, as a full disk does, or hold the write up so that the process can be ended in the
    // middle of it.
    using WriteHook = std::function<void(std::string_view path)>;
    void SetWriteHook(WriteHook hook) { _writeHook = std::move(hook); }

private:
    std::filesystem::path Resolve(std::string_view path) const;

    std::filesystem::path _root;
    WriteHook _writeHook;
};

} // namespace Platform
