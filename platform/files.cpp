/*
 * Reads and writes whole files through POSIX descriptors, and keeps the game's own files under one
 * root. The DataFolder methods that take a path send it through Resolve, which refuses one that
 * climbs above the root. Write puts new content in a neighbouring unfinished file and then renames
 * it over the target, so a reader finds the old content or the new, not a mix. The order of the
 * syncs around that rename decides what outlasts a power cut.
 */
#include "platform/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

void Check(std::error_code error, std::string_view action, const fs::path& path) {
    if (error)
        throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), error.message()));
}

class OpenFile {
public:
    OpenFile(fs::path path, int flags) : _path(std::move(path)) {
        // 0600 lets only the owner read and write a file created here. If opening fails, the
        // constructor throws and the destructor does not run, so no invalid descriptor is closed.
        // `_path` is already set for the message.
        _descriptor = static_cast<int>(Checked(open(_path.c_str(), flags | O_CLOEXEC, 0600), "open"));
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() {
        std::string bytes;
        char block[16384];
        // A count of 0 is the end of the file. TEMP_FAILURE_RETRY repeats a call that a signal
        // interrupted.
        while (const std::size_t count = Checked(TEMP_FAILURE_RETRY(read(_descriptor, block, sizeof block)), "read"))
            bytes.append(block, count);
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        // write may take fewer bytes than offered, so the loop drops what was taken and offers the
        // rest.
        while (!bytes.empty())
            bytes.remove_prefix(Checked(TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size())), "write"));
    }

    void Sync() { Checked(fdatasync(_descriptor), "write"); }

private:
    std::size_t Checked(ssize_t result, std::string_view action) const {
        // A later library call may overwrite errno, so it is read at once.
        if (result < 0)
            Check({errno, std::generic_category()}, action, _path);
        return static_cast<std::size_t>(result);
    }

    fs::path _path;
    int _descriptor;
};

void MakeParentFolders(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    Check(error, "create", path.parent_path());
}

void Replace(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "replace", to);
}

// A rename is only as lasting as the folder that records it.
void SyncFolder(const fs::path& folder) {
    // A folder that cannot be opened is passed over: by now the new file is already in place.
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

// Whether a path is a run of plain names: no empty name, no "." or "..", no NUL. Such a path is already normal, as the
// store's own paths always are, and spares the normalising that a path given by anyone else needs.
bool IsPlain(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return false;
    for (std::size_t start = 0;;) {
        const std::size_t end = path.find('/', start);
        // On the last name `end` is npos, and substr cuts the length to what is left. "saves/"
        // ends in an empty name and so is not plain.
        const std::string_view name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == "..")
            return false;
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}

} // namespace

std::string ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

fs::path InstallFolder() {
    // /opt/game/bin/game gives /opt/game.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "melvra";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/melvra";
    throw FileError("there is no home folder to keep progress in: name one with --data-dir");
}

// Making the root absolute now keeps it in place if the working directory changes later.
DataFolder::DataFolder(fs::path root) : _root(fs::absolute(root)) {}

bool DataFolder::FileExists(std::string_view path) const {
    // Taking an error code makes a missing file answer false instead of throwing; a path outside
    // the folder still throws in Resolve.
    std::error_code missing;
    return fs::is_regular_file(Resolve(path), missing);
}

bool DataFolder::FolderExists(std::string_view path) const {
    std::error_code missing;
    return fs::is_directory(Resolve(path), missing);
}

std::vector<std::string> DataFolder::ListFiles(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code error;
    const fs::directory_iterator entries(Resolve(folder), error);
    Check(error, "list", Resolve(folder));
    for (const fs::directory_entry& entry : entries)
        if (entry.is_regular_file(error) && entry.path().extension() != kUnfinishedSuffix)
            names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::string DataFolder::Read(std::string_view path) const {
    return ReadFile(Resolve(path));
}

void DataFolder::Write(std::string_view path, std::string_view bytes, Sync sync) {
    const fs::path target = Resolve(path);
    // The unfinished file lies in the target's own folder, since a rename cannot cross file
    // systems.
    const fs::path unfinished = Resolve(fmt::format("{}{}", path, kUnfinishedSuffix));
    MakeParentFolders(target);
    try {
        // O_TRUNC clears what an earlier crash left. `file` lives only inside the try, so it is
        // closed before the removal or the rename.
        OpenFile file(unfinished, O_WRONLY | O_CREAT | O_TRUNC);
        const std::size_t half = bytes.size() / 2;
        file.WriteAll(bytes.substr(0, half));
        if (_writeHook)
            _writeHook(path);
        file.WriteAll(bytes.substr(half));
        // The bytes must reach the disk before the rename does, or a power cut could leave the
        // target's name on incomplete content.
        if (sync == Sync::Now)
            file.Sync();
    } catch (const FileError&) {
        // What a full disk left half written is of no use, and only takes the space that the next try needs.
        std::error_code ignored;
        fs::remove(unfinished, ignored);
        throw;
    }
    Replace(unfinished, target);
    if (sync == Sync::Now)
        SyncFolder(target.parent_path());
}

void DataFolder::Rename(std::string_view from, std::string_view to) {
    MakeParentFolders(Resolve(to));
    Replace(Resolve(from), Resolve(to));
}

// Comparing resolved paths refuses "", "." and "saves/.." alike.
void DataFolder::Delete(std::string_view path) {
    // The player may have pointed the data folder at one that holds other things too.
    if (Resolve(path) == Resolve(""))
        throw FileError("the data folder itself cannot be deleted");
    std::error_code error;
    fs::remove_all(Resolve(path), error);
    Check(error, "delete", Resolve(path));
}

fs::path DataFolder::Resolve(std::string_view path) const {
    if (const std::string_view root = _root.native(); IsPlain(path) && root.starts_with('/') && IsPlain(root.substr(1)))
        return _root / path;
    // Normalising first lets "a/../b" through as "b", while "a/../../b" keeps a leading ".." and
    // is refused.
    const fs::path relative = fs::path(path).lexically_normal();
    const bool climbs = std::ranges::find(relative, fs::path("..")) != relative.end();
    if (relative.is_absolute() || climbs || path.find('\0') != std::string_view::npos)
        throw FileError(fmt::format("\"{}\" is outside the data folder", path));
    return (_root / relative).lexically_normal();
}

} // namespace Platform
