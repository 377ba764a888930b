#include "tests/support/file_damage.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace Testing {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The file of another kind that a player would most likely copy over `file`: the next one of its folder that has its
// extension, or any next one. Never a copy, or a leftover, that the save store keeps beside its files.
fs::path AnotherKindBeside(const fs::path& file) {
    const auto isStoreOwn = [](const fs::path& path) {
        const std::string extension = path.extension().string();
        return extension == ".bak" || extension == ".damaged" || extension == ".next" || extension == ".journal" ||
               extension == ".tmp";
    };
    std::vector<fs::path> others;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path()))
        if (entry.is_regular_file() && entry.path() != file && !isStoreOwn(entry.path()))
            others.push_back(entry.path());
    std::ranges::sort(others);
    // From the name after this file's on, round to the start.
    std::ranges::rotate(others, std::ranges::upper_bound(others, file));
    const auto sameExtension = std::ranges::find(others, file.extension(), &fs::path::extension);
    if (sameExtension != others.end())
        return *sameExtension;
    if (others.empty())
        throw std::logic_error("no other file beside " + file.string() + " to replace it with");
    return others.front();
}

} // namespace

std::string_view NameOf(Damage damage) {
    switch (damage) {
    case Damage::Truncated: return "truncated";
    case Damage::Emptied: return "emptied";
    case Damage::BitFlipped: return "bit-flipped";
    case Damage::Missing: return "missing";
    case Damage::Replaced: return "replaced";
    }
    return "";
}

void WriteWhole(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void Inflict(Damage damage, const std::filesystem::path& file) {
    const std::string bytes = ReadWhole(file);
    switch (damage) {
    case Damage::Truncated: WriteWhole(file, bytes.substr(0, bytes.size() / 2)); break;
    case Damage::Emptied: WriteWhole(file, ""); break;
    case Damage::BitFlipped: {
        // Two thirds in: past any header, inside what the file holds.
        std::string flipped = bytes;
        flipped[flipped.size() * 2 / 3] ^= 0x10;
        WriteWhole(file, flipped);
        break;
    }
    case Damage::Missing: std::filesystem::remove(file); break;
    case Damage::Replaced: WriteWhole(file, ReadWhole(AnotherKindBeside(file))); break;
    }
}

} // namespace Testing
