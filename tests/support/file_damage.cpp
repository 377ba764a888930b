#include "tests/support/file_damage.h"

#include <fstream>
#include <iterator>
#include <string>

namespace Testing {

std::string_view NameOf(Damage damage) {
    switch (damage) {
    case Damage::Truncated: return "truncated";
    case Damage::Emptied: return "emptied";
    case Damage::BitFlipped: return "bit-flipped";
    case Damage::Missing: return "missing";
    }
    return "";
}

void WriteWhole(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void Inflict(Damage damage, const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    stream.close();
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
    }
}

} // namespace Testing
