// What a disk or a player's hands may do to a save file, for the tests that the game survives it.
#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

enum class Damage { Truncated, Emptied, BitFlipped, Missing };

inline constexpr Damage kEveryDamage[] = {Damage::Truncated, Damage::Emptied, Damage::BitFlipped, Damage::Missing};

std::string_view NameOf(Damage damage); // "truncated", "emptied", "bit-flipped", "missing".
void Inflict(Damage damage, const std::filesystem::path& file);
void WriteWhole(const std::filesystem::path& file, std::string_view bytes);

} // namespace Testing
